#include "ui/style/icons.hpp"

#include "ui/style/ui_resources.hpp"
#include "ui/style/service_icon.hpp"
#include "ui/style/symbol_icons.hpp"

#include <QFontDatabase>
#include <QIcon>
#include <QResource>
#include <QStandardPaths>
#include <QStringList>

namespace daruvel {

namespace {

constexpr char16_t unknownSymbol = 0xE8FD;  // help_outline

// The bytes of a resource, where the executable holds them when they are stored as they are:
// Qt would read a font from a resource path into a copy of its own.
QByteArray resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<int>(resource.size()));
}

}  // namespace

Icons::Icons(QObject* parent) : QObject(parent)
{
    initUiResources();
    const int id = QFontDatabase::addApplicationFontFromData(
        resourceBytes(QString::fromLatin1(materialIconsResource)));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) fontFamily_ = families.first();
    // Where the platform names no icon theme (offscreen, a bare window manager), Breeze, which
    // the package depends on, from the system's icon folders, which such a platform may not
    // search either.
    if (const QString theme = QIcon::themeName(); theme.isEmpty() || theme == u"hicolor") {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& folder :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                       QStandardPaths::LocateDirectory)) {
            if (!paths.contains(folder)) paths.append(folder);
        }
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(QStringLiteral("breeze"));
    }
}

QString Icons::themeName(const QString& symbolName) const
{
    return themeIconName(symbolName);
}

QString Icons::glyph(const QString& symbolName) const
{
    return QString(QChar(materialIcon(symbolName).value_or(unknownSymbol)));
}

QString Icons::serviceIcon(const QString& serviceName) const
{
    return daruvel::serviceIcon(serviceName);
}

}  // namespace daruvel
