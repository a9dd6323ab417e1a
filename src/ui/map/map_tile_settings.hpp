#pragma once

#include "settings/map_tiles.hpp"
#include "ui/map/tile_plugin_files.hpp"

#include <QObject>
#include <QString>
#include <optional>

namespace daruvel {

// What every map of the app draws its tiles with: the map plugin's name and parameters, and
// the attribution the tiles' licence asks for wherever they show. Read by QML as
// ScreenModels.tiles. Main thread only.
class MapTileSettings : public QObject {
    Q_OBJECT
    // "itemsoverlay" (no tiles, a plain background) without tiles, else "osm", reading them
    // through the providers repository and into the cache below (see TilePluginFiles).
    Q_PROPERTY(QString pluginName READ pluginName CONSTANT)
    Q_PROPERTY(QString providersAddress READ providersAddress CONSTANT)
    Q_PROPERTY(QString cacheDirectory READ cacheDirectory CONSTANT)
    Q_PROPERTY(qint64 cacheBytes READ cacheBytes CONSTANT)
    Q_PROPERTY(QString userAgent READ userAgent CONSTANT)
    // Empty without tiles.
    Q_PROPERTY(QString attributionText READ attributionText CONSTANT)

public:
    // Enough for the areas a user looks at, far below what a phone can spare.
    static constexpr qint64 cacheLimit = 100 * 1024 * 1024;

    // The plugin's files go under `cacheRoot` (see writeTilePluginFiles); by default the
    // user's cache folder.
    explicit MapTileSettings(const MapTiles& tiles, const QString& cacheRoot = defaultCacheRoot(),
                             QObject* parent = nullptr);

    static QString defaultCacheRoot();

    QString pluginName() const;
    // Empty, not null, without tiles: the plugin waits for every parameter to have a value.
    QString providersAddress() const
    {
        return files_ ? files_->providersAddress : QStringLiteral("");
    }
    QString cacheDirectory() const { return files_ ? files_->cacheDirectory : QStringLiteral(""); }
    qint64 cacheBytes() const { return cacheLimit; }
    QString userAgent() const;
    QString attributionText() const { return files_ ? attribution_ : QString(); }

private:
    QString attribution_;
    std::optional<TilePluginFiles> files_;
};

}  // namespace daruvel
