#pragma once

#include "emulator/tile_painter.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// "12/2034/1408.png" → that tile; nothing for any other path, a zoom past TileMap::maxZoom or
// a column or row outside the grid.
std::optional<TileAddress> tileAddress(std::string_view path);

// The PNG of the tile at `path` (as tileAddress reads it) on the map of the bundled towns;
// nothing when there is no such tile.
std::optional<std::string> standInTile(std::string_view path);

}  // namespace daruvel
