/*
 * Declares the command line's options and turns a parsed command line into AppOptions. The
 * declaring and the reading function share the name constants, so an option is looked up under the
 * name it was declared with. addAppOptions has to run before the parser parses, readAppOptions
 * after it. The reader copies each value into its field and stops at the first wrong one,
 * returning a French message in place of the options.
 */
#include "ui/shell/app_options.hpp"

#include "model/coordinate.hpp"

#include <QRegularExpression>

namespace daruvel {

namespace {

// Names without their leading dashes, as QCommandLineParser takes them. Some messages below spell
// them out with the dashes, so renaming an option means changing its messages too.
const QString demoOption = QStringLiteral("demo");
const QString feedUrlOption = QStringLiteral("feed-url");
const QString positionOption = QStringLiteral("position");
const QString configDirOption = QStringLiteral("config-dir");
const QString dataDirOption = QStringLiteral("data-dir");
const QString sizeOption = QStringLiteral("size");
const QString screenshotOption = QStringLiteral("screenshot");
const QString startupReportOption = QStringLiteral("startup-report");
const QString tabOption = QStringLiteral("tab");
const QString openOption = QStringLiteral("open");
const QString darkOption = QStringLiteral("dark");
const QString controlsOption = QStringLiteral("controls");

// Reads a size such as 390x844. Each side runs from 1 to 99999 without a leading zero, so 0x800,
// 0390x844 and 100000x800 all give nullopt.
std::optional<QSize> parseSize(const QString& text)
{
    // Static, so the pattern is compiled once. Its limit of five digits keeps both numbers within
    // an int, which is why toInt needs no check below.
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

}  // namespace

void addAppOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Le carburant le moins cher autour de vous."));
    parser.addHelpOption();
    parser.addVersionOption();
    // An option with a value name, such as URL or DIR, takes a value; demo and dark have none, so
    // they are flags and only their presence is read.
    parser.addOptions({
        {demoOption, QStringLiteral("Flux de démonstration local (prix synthétiques).")},
        {feedUrlOption,
         QStringLiteral("Adresse du flux des prix (sinon DARUVEL_FEED_URL, sinon le portail)."),
         QStringLiteral("URL")},
        {positionOption, QStringLiteral("Position fixe de l'appareil, ex. 47.2184,-1.5536."),
         QStringLiteral("LAT,LON")},
        {configDirOption,
         QStringLiteral("Dossier des réglages (sinon DARUVEL_CONFIG_DIR, sinon XDG)."),
         QStringLiteral("DIR")},
        {dataDirOption,
         QStringLiteral("Dossier de la base locale des prix (sinon DARUVEL_DATA_DIR, sinon XDG)."),
         QStringLiteral("DIR")},
        {sizeOption,
         QStringLiteral("Taille de la fenêtre (390x844 en style téléphone, 1280x800 en style "
                        "bureau, par défaut)."),
         QStringLiteral("WxH")},
        {controlsOption,
         QStringLiteral("Style des commandes : desktop (celles du bureau) ou phone (celles "
                        "d'un téléphone) ; sinon selon la session et la taille de la fenêtre."),
         QStringLiteral("STYLE")},
        {darkOption,
         QStringLiteral("Couleurs sombres, comme sous un bureau en thème sombre (sinon celles "
                        "du bureau).")},
        {screenshotOption,
         QStringLiteral("Enregistre une capture PNG une fois le premier chargement terminé, "
                        "puis quitte."),
         QStringLiteral("FILE")},
        {startupReportOption,
         QStringLiteral("Mesure le démarrage (première image, puis stations, marqueurs et "
                        "mémoire une fois le premier chargement affiché), l'écrit en JSON "
                        "dans le fichier, puis quitte."),
         QStringLiteral("FILE")},
        {tabOption, QStringLiteral("Onglet affiché au lancement, de 1 à 5."), QStringLiteral("N")},
        {openOption,
         QStringLiteral("Ouvre, une fois chargé : filters, detail:ID, detail-large:ID, "
                        "pushed:ID (la fiche ouverte depuis la liste), places:TEXTE (la "
                        "recherche de lieu), list:TEXTE (la liste filtrée) ou trip:DE;À (un "
                        "trajet calculé)."),
         QStringLiteral("FEUILLE")},
    });
}

// Returning a QString makes the failed result, returning the options the successful one. The
// checks run in the order written here, not in that of the command line, so of several mistakes
// one is reported: with a bad size and a bad tab, the size.
Expected<AppOptions, QString> readAppOptions(const QCommandLineParser& parser)
{
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("Argument inattendu : %1").arg(parser.positionalArguments().first());

    // Options left out keep the struct's defaults; an empty optional tells the caller that nothing
    // was asked.
    AppOptions options;
    options.demo = parser.isSet(demoOption);
    options.dark = parser.isSet(darkOption);
    if (parser.isSet(feedUrlOption)) {
        // demo has been read already, so the conflict is found whichever of the two comes first on
        // the command line.
        if (options.demo) return QStringLiteral("--demo et --feed-url s'excluent.");
        options.feedUrl = parser.value(feedUrlOption).toStdString();
    }
    if (parser.isSet(positionOption)) {
        const QString text = parser.value(positionOption);
        options.position = parseCoordinate(text.toStdString());
        if (!options.position) return QStringLiteral("Position invalide : %1").arg(text);
    }
    if (parser.isSet(configDirOption)) {
        const QString directory = parser.value(configDirOption);
        // An empty argument still counts as set for the parser; refusing it here keeps an empty
        // path out of the options.
        if (directory.isEmpty()) return QStringLiteral("--config-dir attend un dossier.");
        options.configDir = std::filesystem::path(directory.toStdString());
    }
    if (parser.isSet(dataDirOption)) {
        const QString directory = parser.value(dataDirOption);
        if (directory.isEmpty()) return QStringLiteral("--data-dir attend un dossier.");
        options.dataDir = std::filesystem::path(directory.toStdString());
    }
    if (parser.isSet(sizeOption)) {
        const auto size = parseSize(parser.value(sizeOption));
        if (!size) return QStringLiteral("Taille invalide : %1").arg(parser.value(sizeOption));
        options.windowSize = *size;
    }
    if (parser.isSet(controlsOption)) {
        const QString look = parser.value(controlsOption);
        // The comparison is case-sensitive: "Desktop" is refused like any other word.
        if (look == QLatin1String("desktop"))
            options.controls = ControlsLook::desktop;
        else if (look == QLatin1String("phone"))
            options.controls = ControlsLook::phone;
        else
            return QStringLiteral("Style invalide : %1 (desktop ou phone)").arg(look);
    }
    if (parser.isSet(screenshotOption)) {
        const QString file = parser.value(screenshotOption);
        if (file.isEmpty()) return QStringLiteral("--screenshot attend un fichier.");
        options.screenshot = file;
    }
    if (parser.isSet(startupReportOption)) {
        const QString file = parser.value(startupReportOption);
        if (file.isEmpty()) return QStringLiteral("--startup-report attend un fichier.");
        // The screenshot is read before this, so one test covers the pair in either order.
        if (options.screenshot)
            return QStringLiteral("--screenshot et --startup-report s'excluent.");
        options.startupReport = file;
    }
    if (parser.isSet(tabOption)) {
        bool isNumber = false;
        // Text that is no number clears isNumber, which keeps it apart from a number out of range,
        // though both get the same message.
        const int tab = parser.value(tabOption).toInt(&isNumber);
        if (!isNumber || tab < 1 || tab > AppOptions::tabCount)
            return QStringLiteral("Onglet invalide : %1 (de 1 à %2)")
                .arg(parser.value(tabOption))
                .arg(AppOptions::tabCount);
        // The command line counts tabs from 1 and the app from 0: 1 becomes index 0 and 5 becomes
        // 4, while 0 and 6 were refused above.
        options.tab = tab - 1;
    }
    if (parser.isSet(openOption)) {
        options.open = StartupSheetRequest::parse(parser.value(openOption));
        if (!options.open)
            return QStringLiteral("Feuille invalide : %1").arg(parser.value(openOption));
    }
    return options;
}

}  // namespace daruvel
