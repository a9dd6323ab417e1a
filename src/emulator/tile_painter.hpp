#pragma once

#include "places/gazetteer.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace daruvel {

// One tile of the Web Mercator grid the map plugins ask for (the Géoplateforme's "PM" matrix
// set, OpenStreetMap's): column x and row y of 2^z × 2^z.
struct TileAddress {
    int z = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const TileAddress&, const TileAddress&) = default;
};

// A plain map of mainland France made from the towns alone, enough to see where one is: land
// where towns are and water elsewhere, each town's built-up area with a grid of streets once
// zoomed in, and main roads from every large town to its nearest large neighbours.
// Immutable once made: every member is safe to call from several threads.
class TileMap {
public:
    static constexpr int tileSize = 256;
    static constexpr int maxZoom = 18;
    using Rgb = std::array<std::uint8_t, 3>;

    explicit TileMap(const Gazetteer& gazetteer);

    // The tile's pixels, RGB, rows top to bottom; the same bytes for the same tile every time.
    std::vector<std::uint8_t> paint(TileAddress tile) const;

private:
    struct Town {
        double x = 0;  // world pixel coordinates at zoom 0, 0 to 256
        double y = 0;
        double radius = 0;  // of the built-up area, in the same units
    };
    struct Road {
        Town from;
        Town to;
    };

    bool isLand(double latitude, double longitude) const;

    std::vector<bool> landCells_;
    std::vector<Town> towns_;
    std::vector<Road> roads_;
};

}  // namespace daruvel
