/*
 * Turns the tile settings into fixed values for QML. The constructor writes the plugin's files
 * once, and whether that gave a result picks the plugin name, so a failed write ends in a plain
 * map without tiles.
 */
#include "ui/map/map_tile_settings.hpp"

#include "net/transport_options.hpp"

#include <QStandardPaths>

namespace daruvel {

MapTileSettings::MapTileSettings(const MapTiles& tiles, const QString& cacheRoot, QObject* parent)
    : QObject(parent),
      attribution_(QString::fromStdString(tiles.attribution)),
      files_(writeTilePluginFiles(tiles, cacheRoot))
{
}

QString MapTileSettings::defaultCacheRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/tiles");
}

QString MapTileSettings::pluginName() const
{
    return files_ ? QStringLiteral("osm") : QStringLiteral("itemsoverlay");
}

QString MapTileSettings::userAgent() const
{
    return QString::fromStdString(TransportOptions::defaultUserAgent());
}

}  // namespace daruvel
