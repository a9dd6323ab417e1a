#pragma once

#include "settings/map_tiles.hpp"

#include <QByteArray>
#include <QString>
#include <optional>

namespace daruvel {

// What the osm map plugin reads the tiles from: a providers repository of the app's own on
// disk, so that the plugin asks no public repository, and the tiles' own disk cache.
struct TilePluginFiles {
    QString providersAddress;  // a file: URL ending in "/"
    QString cacheDirectory;
};

// One provider file of the repository: the plugin's JSON with the template's {z}, {x} and {y}
// written %z, %x and %y.
QByteArray tileProviderJson(const MapTiles& tiles);

// Writes the repository under cacheRoot/<tiles.id>/providers, beside the cache in
// cacheRoot/<tiles.id>/cache: one cache per source, so that no source's tiles show for
// another. Every map type's file names the same template, so that none falls back to a
// provider of the plugin's. Absent without tiles or when the files cannot be written.
std::optional<TilePluginFiles> writeTilePluginFiles(const MapTiles& tiles, const QString& cacheRoot);

}  // namespace daruvel
