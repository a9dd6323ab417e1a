/*
 * Starts the program: process-wide settings, then --help and --version, then the QApplication and
 * run(). There the options become directories, a feed and the app's dependencies; the controls
 * style is fixed before the engine loads the interface, and optional helpers open a sheet, take a
 * screenshot or write a report. The failures that run() tests for go through fail() and give exit
 * code 1; otherwise the event loop's own code is returned. The feed, the app, the engine and the
 * helpers are locals of run(), so they last until the loop ends and go in reverse order.
 */
#include "emulator/feed_source.hpp"
#include "location/fixed_position_provider.hpp"
#include "location/qt_position_provider.hpp"
#include "model/version.hpp"
#include "places/address_geocoder.hpp"
#include "settings/config_directory.hpp"
#include "storage/data_directory.hpp"
#include "ui/shell/app_options.hpp"
#include "ui/shell/daruvel_app.hpp"
#include "ui/startup/allocator_settings.hpp"
#include "ui/startup/first_load_screenshot.hpp"
#include "ui/startup/idle_frame_release.hpp"
#include "ui/startup/scene_graph_settings.hpp"
#include "ui/startup/startup_report.hpp"
#include "ui/style/controls_style.hpp"
#include "ui/style/platform_theme_plugin.hpp"
#include "ui/style/theme.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <chrono>
#include <memory>
#include <optional>

namespace daruvel {

namespace {

// For --screenshot and --startup-report: long enough for the 5 s position wait and a slow
// first load.
constexpr std::chrono::seconds firstLoadTimeout{60};
// Long enough for the map's markers, built a few at a time, and a sheet opened with --open.
constexpr std::chrono::milliseconds firstLoadSettleDelay{800};

// Returns the exit code as well as printing, so that a caller can write `return fail(...)` or hand
// the result to exit().
int fail(const QString& message)
{
    QTextStream(stderr) << "daruvel : " << message << "\n";
    return 1;
}

// The address search behind the offline towns: DARUVEL_GEOCODER_URL, else the demo's stand-in,
// else the saved one, else the Géoplateforme.
std::function<PlaceCompleter::OnlineSearch(const UserSettings&)> placeSearchOnline(
    const FeedSource& feed)
{
    // The variable and the demo's address are read once, here, and copied into the returned
    // function. The saved address is read from the settings at each call of that function, so a
    // changed setting takes effect with the next search function made.
    std::optional<std::string> variable;
    if (qEnvironmentVariableIsSet(geocoderUrlVariable))
        variable = qEnvironmentVariable(geocoderUrlVariable).toStdString();
    return [variable, demo = feed.demoGeocoderUrl()](const UserSettings& settings) {
        auto geocoder = std::make_shared<const AddressGeocoder>(GeocoderConfiguration{
            .baseUrl = chosenGeocoderUrl(variable, demo, settings.geocoderUrl())});
        // Holds a share of the geocoder, which therefore lives as long as some copy of this search
        // function does, after the maker itself has returned.
        return [geocoder](std::string_view text, std::stop_token stop) {
            return geocoder->search(text, std::move(stop));
        };
    };
}

// DARUVEL_ROUTING_URL, else the demo's stand-in, over the saved routing service.
std::optional<std::string> routingUrlOverride(const FeedSource& feed)
{
    // The test is whether the variable is set, not what it holds: set to an empty text, it still
    // comes before the demo's address.
    if (qEnvironmentVariableIsSet("DARUVEL_ROUTING_URL"))
        return qEnvironmentVariable("DARUVEL_ROUTING_URL").toStdString();
    return feed.demoRoutingUrl();
}

// DARUVEL_OVERPASS_URL, else the demo's stand-in, over the saved Overpass endpoint.
std::optional<std::string> overpassUrlOverride(const FeedSource& feed)
{
    if (qEnvironmentVariableIsSet(overpassUrlVariable))
        return qEnvironmentVariable(overpassUrlVariable).toStdString();
    return feed.demoOverpassUrl();
}

std::unique_ptr<PositionProvider> positionProvider(const AppOptions& options)
{
    // A position given as an option replaces the Qt provider, which is then not created at all.
    if (options.position) return std::make_unique<FixedPositionProvider>(*options.position);
    return std::make_unique<QtPositionProvider>();
}

// --help and --version answered before any window system is reached, so that they work
// without a display; they end the process.
void answerHelpOrVersion(int argc, char** argv)
{
    // Local to this function on purpose: Qt allows one application object at a time, so this one
    // must be gone before main() creates the QApplication.
    const QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    addAppOptions(parser);
    // Unlike process(), parse() returns false on an unknown option instead of ending the program.
    // Qt's own arguments, such as -platform, can still be unknown here, since it is the
    // QApplication that takes them out of the list.
    if (!parser.parse(QCoreApplication::arguments())) return;  // reported by run()
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp();
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
}

int run(QApplication& application)
{
    QCommandLineParser parser;
    addAppOptions(parser);
    parser.process(application);  // answers --help and --version, refuses unknown options
    const auto options = readAppOptions(parser);
    if (!options) return fail(options.error());

    const auto configDir = configDirectory(options->configDir, ConfigEnvironment::fromProcess());
    if (!configDir) return fail(QStringLiteral("aucun dossier pour les réglages (HOME inconnu)."));
    auto feed = FeedSource::open(options->demo, options->feedUrl);
    if (!feed) return fail(QString::fromStdString(feed.error()));

    const auto dataDir = dataDirectory(options->dataDir, DataEnvironment::fromProcess(),
                                       feed->demoUrl().has_value());
    // Declared after `feed` and so destroyed before it: what the app's fetchers still use of the
    // feed exists as long as the app does.
    DaruvelApp app(
        {.configDirectory = *configDir,
         .positions = positionProvider(*options),
         .fetch = StationStore::fetchFrom(feed->api()),
         .demo = feed->demoUrl().has_value(),
         .favoritesFetch = FavoritesScreenModel::fetchFrom(feed->api()),
         .placeSearchOnline = placeSearchOnline(*feed),
         .dataDirectory = dataDir,
         .alertTimer = AlertTimerSwitch::systemdTimer({dataDir, *configDir}),
         .routeFetch = RouteScreenModel::fetchFrom(feed->api(), TransportOptions{}.timeout),
         .routingUrl = routingUrlOverride(*feed),
         .askOverpass = true,
         .overpassUrl = overpassUrlOverride(*feed),
         .tileServer = feed->demoTileUrlTemplate()});
    // Has to come before engine.load() below, which resolves the names used in QML while it loads.
    app.registerForQml();

    if (options->dark) QGuiApplication::setPalette(darkSchemePalette());
    // Chosen once: a style cannot change while the controls are drawn.
    const StartLook look = chooseStartLook(options->controls, options->windowSize,
                                           SessionEnvironment::fromProcess(),
                                           QQuickStyle::availableStyles());
    // Qt Quick Controls takes its style when the first QML importing it is loaded, so this must
    // stay ahead of engine.load().
    QQuickStyle::setStyle(look.style);
    loadPlatformThemePlugin(look.style);
    // Declared after `app`, so that the QML objects are destroyed while the C++ objects they are
    // bound to still exist.
    QQmlApplicationEngine engine;
    // Applied while the root object is being created, so the window starts at this size and on
    // this tab instead of changing to them afterwards. Set after load(), they would come too late
    // for it.
    engine.setInitialProperties({{QStringLiteral("width"), look.windowSize.width()},
                                 {QStringLiteral("height"), look.windowSize.height()},
                                 {QStringLiteral("initialTab"), options->tab}});
    engine.load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    // load() returns nothing: a failure shows as an empty list of root objects. A root that is not
    // a window gives null through the cast, and both cases end in the error below.
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window == nullptr) return fail(QStringLiteral("l'interface n'a pas pu être chargée."));
    const IdleFrameRelease idleFrameRelease(*window);

    // This helper and the two below are declared outside their `if` blocks, so that they stay
    // alive while exec() runs; each remains empty unless its option was given.
    std::optional<StartupSheet> startupSheet;
    if (options->open)
        startupSheet.emplace(app.startup(), app.store(), *app.screens().map(), app.stationList(),
                             app.stationOpener(), app.route(), *options->open);

    // An empty text means success and exit code 0. Any other text is printed by fail(), whose 1
    // becomes the value that exec() returns.
    const auto quitWhenDone = [](const QString& error) {
        QGuiApplication::exit(error.isEmpty() ? 0 : fail(error));
    };
    std::optional<FirstLoadScreenshot> screenshot;
    if (options->screenshot) {
        screenshot.emplace(*window, app.startup(), app.store(), *options->screenshot,
                           firstLoadTimeout, firstLoadSettleDelay);
        QObject::connect(&*screenshot, &FirstLoadScreenshot::finished, &application, quitWhenDone);
    }
    std::optional<StartupReport> report;
    if (options->startupReport) {
        report.emplace(*window, app.startup(), app.store(), *app.screens().map()->markers(),
                       *options->startupReport, firstLoadTimeout, firstLoadSettleDelay);
        QObject::connect(&*report, &StartupReport::finished, &application, quitWhenDone);
    }
    return QGuiApplication::exec();
}

}  // namespace

}  // namespace daruvel

int main(int argc, char** argv)
{
    daruvel::setAllocatorForTheApp();
    daruvel::setSceneGraphForTheApp();
    // The name and version are set before the options are answered, because --version prints both.
    QCoreApplication::setApplicationName(QStringLiteral("daruvel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(daruvel::projectVersion));
    daruvel::answerHelpOrVersion(argc, argv);
    // A QApplication: the desktop's controls style draws with the widgets' style.
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Daruvel"));
    // The installed desktop entry, through which shells find the window's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.daruvel.Daruvel"));
    // What run() creates, the window included, is destroyed before it returns, while the
    // QApplication still exists.
    return daruvel::run(application);
}
