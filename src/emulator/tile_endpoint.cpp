/*
 * Checks a tile path, paints the tile and encodes it as a PNG held in memory. standInTile runs the
 * path through tileAddress before it touches the map, so paint gets only coordinates inside the
 * grid. The map is built on the first valid request and shared by later ones.
 */
#include "emulator/tile_endpoint.hpp"

#include <png.h>

#include <charconv>
#include <memory>

namespace daruvel {

namespace {

// Reads a whole number off the front of `text`, then the `separator` after it.
std::optional<int> take(std::string_view& text, std::string_view separator)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.starts_with(separator)) return std::nullopt;
    text.remove_prefix(separator.size());
    return value;
}

std::optional<std::string> encodePng(const std::vector<std::uint8_t>& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = TileMap::tileSize;
    image.height = TileMap::tileSize;
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer, this first call only reports the size needed; the second writes the image
    // and sets the final size, hence the resize.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr))
        return std::nullopt;
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        return std::nullopt;
    png.resize(size);
    return png;
}

}  // namespace

std::optional<TileAddress> tileAddress(std::string_view path)
{
    const auto z = take(path, "/");
    const auto x = z ? take(path, "/") : std::nullopt;
    const auto y = x ? take(path, ".png") : std::nullopt;
    if (!y || !path.empty() || *z < 0 || *z > TileMap::maxZoom) return std::nullopt;
    // Zoom z has 2^z columns and rows, so at zoom 3 both run from 0 to 7.
    const int size = 1 << *z;
    if (*x < 0 || *x >= size || *y < 0 || *y >= size) return std::nullopt;
    return TileAddress{*z, *x, *y};
}

std::optional<std::string> standInTile(std::string_view path)
{
    const auto tile = tileAddress(path);
    if (!tile) return std::nullopt;
    static const TileMap map(Gazetteer::bundled());
    return encodePng(map.paint(*tile));
}

}  // namespace daruvel
