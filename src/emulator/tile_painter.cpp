/*
 * Draws an invented map from a list of towns, one square tile at a time. The constructor does the
 * town-dependent work once: it marks land cells, sizes each built-up disc and links large towns by
 * straight roads. Discs and roads are kept in world units, where the whole world is tileSize wide.
 * paint only reads that data, converts the tile's pixels to world units and lays down land or
 * water, then towns, then roads; each layer overwrites the one before, so the order decides what
 * shows.
 */
#include "emulator/tile_painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace daruvel {

namespace {

// The land grid: mainland France and Corsica in cells of 0.05°, a cell being land when a town
// lies within two cells of it.
constexpr double south = 41.0;
constexpr double north = 51.5;
constexpr double west = -5.5;
constexpr double east = 10.0;
constexpr double cellDegrees = 0.05;
// 210 rows by 310 columns, with row 0 in the south and column 0 in the west.
constexpr int rows = static_cast<int>((north - south) / cellDegrees);
constexpr int columns = static_cast<int>((east - west) / cellDegrees);
constexpr int landReach = 2;

constexpr std::int64_t largeTown = 20'000;
constexpr std::size_t neighbourRoads = 3;
constexpr double earthCircumferenceMeters = 40'075'016.7;

constexpr TileMap::Rgb water{170, 211, 223};
constexpr TileMap::Rgb land{242, 239, 233};
constexpr TileMap::Rgb builtUp{224, 220, 213};
constexpr TileMap::Rgb street{255, 255, 255};
constexpr TileMap::Rgb mainRoad{247, 200, 120};

double worldX(double longitude)
{
    return (longitude + 180.0) / 360.0 * TileMap::tileSize;
}

// Web Mercator: y grows southwards and the equator falls at tileSize / 2. The projection runs off
// to infinity at the poles.
double worldY(double latitude)
{
    const double phi = latitude * std::numbers::pi / 180.0;
    return (1.0 - std::asinh(std::tan(phi)) / std::numbers::pi) / 2.0 * TileMap::tileSize;
}

double longitudeAt(double x)
{
    return x / TileMap::tileSize * 360.0 - 180.0;
}

double latitudeAt(double y)
{
    return std::atan(std::sinh(std::numbers::pi * (1.0 - 2.0 * y / TileMap::tileSize))) * 180.0 /
           std::numbers::pi;
}

int cellIndex(int row, int column)
{
    return row * columns + column;
}

// How far a point (px, py) lies from the segment a–b, in the same units.
double distanceToSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    // t is how far along a–b the point's foot lies; clamping it to 0…1 measures to the nearer end
    // beyond the segment. Equal ends would divide by zero.
    const double t =
        length2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

TileMap::TileMap(const Gazetteer& gazetteer) : landCells_(static_cast<std::size_t>(rows * columns))
{
    std::vector<const daruvel::Town*> large;
    for (const auto& town : gazetteer.towns()) {
        const int row = static_cast<int>((town.latitude - south) / cellDegrees);
        const int column = static_cast<int>((town.longitude - west) / cellDegrees);
        for (int r = row - landReach; r <= row + landReach; ++r) {
            for (int c = column - landReach; c <= column + landReach; ++c) {
                // Towns near or beyond the edge of the grid mark only the cells inside it.
                if (r >= 0 && r < rows && c >= 0 && c < columns)
                    landCells_[static_cast<std::size_t>(cellIndex(r, c))] = true;
            }
        }
        // A town of 10 000 people spreads over about 1.2 km around its centre.
        const double radiusMeters = 12.0 * std::sqrt(static_cast<double>(town.population));
        // Mercator stretches distances by one over the cosine of the latitude, so a world unit
        // covers fewer metres away from the equator: half as many at 60°.
        const double metersPerUnit = earthCircumferenceMeters / tileSize *
                                     std::cos(town.latitude * std::numbers::pi / 180.0);
        towns_.push_back({worldX(town.longitude), worldY(town.latitude), radiusMeters / metersPerUnit});
        if (town.population >= largeTown) large.push_back(&town);
    }

    for (const auto* town : large) {
        std::vector<const daruvel::Town*> nearest = large;
        const auto distance = [town](const daruvel::Town* other) {
            return std::hypot(other->latitude - town->latitude,
                              (other->longitude - town->longitude) *
                                  std::cos(town->latitude * std::numbers::pi / 180.0));
        };
        // One more than needed, because the list contains the town itself, which sorts first at
        // distance 0 and is skipped below; with fewer large towns, fewer roads.
        const auto kept = std::min(neighbourRoads + 1, nearest.size());
        std::partial_sort(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(kept),
                          nearest.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
        for (std::size_t i = 1; i < kept; ++i) {
            // Two towns that choose each other store the road twice, which only paints the same
            // pixels again.
            roads_.push_back({{worldX(town->longitude), worldY(town->latitude), 0},
                              {worldX(nearest[i]->longitude), worldY(nearest[i]->latitude), 0}});
        }
    }
}

bool TileMap::isLand(double latitude, double longitude) const
{
    // The half-open bounds keep row and column inside landCells_.
    if (latitude < south || latitude >= north || longitude < west || longitude >= east)
        return false;
    const int row = static_cast<int>((latitude - south) / cellDegrees);
    const int column = static_cast<int>((longitude - west) / cellDegrees);
    return landCells_[static_cast<std::size_t>(cellIndex(row, column))];
}

std::vector<std::uint8_t> TileMap::paint(TileAddress tile) const
{
    // Zoom z splits the world into 2^z tiles a side: at zoom 3, column 4 starts at 4/8 of the
    // world's width.
    const double scale = std::ldexp(1.0, tile.z);  // tile pixels per world unit
    const double left = tile.x * static_cast<double>(tileSize) / scale;
    const double top = tile.y * static_cast<double>(tileSize) / scale;
    const double pixel = 1.0 / scale;

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(tileSize * tileSize * 3));
    const auto set = [&pixels](int column, int row, const Rgb& colour) {
        std::ranges::copy(colour, pixels.begin() + (row * tileSize + column) * 3);
    };
    for (int row = 0; row < tileSize; ++row) {
        // Samples the centre of the pixel; the latitude depends only on the row, so it is found
        // once per row.
        const double latitude = latitudeAt(top + (row + 0.5) * pixel);
        for (int column = 0; column < tileSize; ++column)
            set(column, row, isLand(latitude, longitudeAt(left + (column + 0.5) * pixel)) ? land : water);
    }

    // Calls draw(column, row, x, y) for the tile's pixels within `reach` of the box.
    const auto forPixelsNear = [&](double minX, double minY, double maxX, double maxY, double reach,
                                   const auto& draw) {
        const auto first = [&](double world, double origin) {
            // Clamping cuts the box to the tile; one that lies wholly outside gives equal bounds
            // and no calls.
            return std::clamp(static_cast<int>(std::floor((world - reach - origin) / pixel)), 0, tileSize);
        };
        const auto last = [&](double world, double origin) {
            return std::clamp(static_cast<int>(std::ceil((world + reach - origin) / pixel)), 0, tileSize);
        };
        for (int row = first(minY, top); row < last(maxY, top); ++row)
            for (int column = first(minX, left); column < last(maxX, left); ++column)
                draw(column, row, left + (column + 0.5) * pixel, top + (row + 0.5) * pixel);
    };

    // Streets every 250 m or so, once they are at least 6 pixels apart.
    const double streetSpacing = 250.0 / (earthCircumferenceMeters / tileSize);
    const bool streets = streetSpacing / pixel >= 6;
    for (const auto& town : towns_) {
        forPixelsNear(town.x, town.y, town.x, town.y, town.radius, [&](int column, int row, double x, double y) {
            if (std::hypot(x - town.x, y - town.y) > town.radius) return;
            // std::abs matters: std::fmod keeps the sign of its argument, so without it every
            // point west or north of the centre would count as street.
            const bool onStreet = streets && (std::fmod(std::abs(x - town.x), streetSpacing) < pixel ||
                                              std::fmod(std::abs(y - town.y), streetSpacing) < pixel);
            set(column, row, onStreet ? street : builtUp);
        });
    }
    // One pixel up to zoom 6, then one more per level to six pixels from zoom 11 on.
    const double roadWidth = pixel * std::clamp(tile.z - 5, 1, 6);
    for (const auto& road : roads_) {
        forPixelsNear(std::min(road.from.x, road.to.x), std::min(road.from.y, road.to.y),
                      std::max(road.from.x, road.to.x), std::max(road.from.y, road.to.y), roadWidth,
                      [&](int column, int row, double x, double y) {
                          if (distanceToSegment(x, y, road.from.x, road.from.y, road.to.x, road.to.y) <=
                              roadWidth / 2)
                              set(column, row, mainRoad);
                      });
    }
    return pixels;
}

}  // namespace daruvel
