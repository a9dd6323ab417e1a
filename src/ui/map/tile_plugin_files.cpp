/*
 * Prepares on disk what the map plugin needs to draw tiles: a folder of provider descriptions and
 * a folder for its cache, both under the id of the tiles so that different sources stay apart. The
 * same JSON is written under each map type's name, so whichever type is looked up leads to the
 * same tiles. Any failure gives no result at all, never a partial one.
 */
#include "ui/map/tile_plugin_files.hpp"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUrl>

namespace daruvel {

namespace {

// The map types the plugin looks up in a providers repository.
constexpr const char* mapTypes[] = {"street",        "satellite", "cycle",  "transit",
                                    "night-transit", "terrain",   "hiking"};

// Written only when they differ: every start asks for them, and a commit waits for the disk
// (tens of milliseconds before the first frame).
bool writeFileUnlessSame(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    // A missing file fails to open and falls through to the write; comparing sizes first spares
    // reading a file that can't match.
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() &&
        existing.readAll() == bytes)
        return true;
    // The bytes go to a temporary file that replaces the old one on commit, so a failed write
    // leaves the old file whole.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

QByteArray tileProviderJson(const MapTiles& tiles)
{
    QString urlTemplate = QString::fromStdString(tiles.urlTemplate);
    // The plugin marks its placeholders with a percent sign: "/{z}/{x}/{y}.png" becomes
    // "/%z/%x/%y.png".
    urlTemplate.replace(QStringLiteral("{z}"), QStringLiteral("%z"))
        .replace(QStringLiteral("{x}"), QStringLiteral("%x"))
        .replace(QStringLiteral("{y}"), QStringLiteral("%y"));
    const QString attribution = QString::fromStdString(tiles.attribution);
    return QJsonDocument(QJsonObject{{QStringLiteral("UrlTemplate"), urlTemplate},
                                     {QStringLiteral("ImageFormat"), QStringLiteral("png")},
                                     {QStringLiteral("QImageReaderFormat"), QStringLiteral("png")},
                                     {QStringLiteral("ID"), QString::fromStdString(tiles.id)},
                                     {QStringLiteral("MaximumZoomLevel"), tiles.maximumZoom},
                                     {QStringLiteral("MapCopyRight"), attribution},
                                     {QStringLiteral("DataCopyRight"), attribution}})
        .toJson(QJsonDocument::Compact);
}

std::optional<TilePluginFiles> writeTilePluginFiles(const MapTiles& tiles, const QString& cacheRoot)
{
    if (tiles.urlTemplate.empty()) return std::nullopt;
    const QDir root(cacheRoot + QLatin1Char('/') + QString::fromStdString(tiles.id));
    const QString providers = root.filePath(QStringLiteral("providers"));
    const QString cache = root.filePath(QStringLiteral("cache"));
    // mkpath also succeeds when the folder is already there, as on later starts.
    if (!QDir().mkpath(providers) || !QDir().mkpath(cache)) return std::nullopt;
    const QByteArray json = tileProviderJson(tiles);
    for (const char* mapType : mapTypes) {
        if (!writeFileUnlessSame(providers + QLatin1Char('/') + QLatin1String(mapType), json))
            return std::nullopt;
    }
    // The providers go out as a file URL ending in a slash, the cache as a plain path.
    return TilePluginFiles{QUrl::fromLocalFile(providers + QLatin1Char('/')).toString(), cache};
}

}  // namespace daruvel
