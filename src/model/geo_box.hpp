#pragma once

#include "model/coordinate.hpp"

namespace daruvel {

// A latitude/longitude rectangle in degrees (never across the antimeridian: France is far
// from it).
struct GeoBox {
    double south = 0;
    double west = 0;
    double north = 0;
    double east = 0;

    // The box holding every point within radiusKm of center, its edges moved out to the next
    // multiple of `grid` degrees, so that nearby searches share one box.
    static GeoBox around(Coordinate center, double radiusKm, double grid);

    bool contains(Coordinate point) const;
    bool contains(const GeoBox& other) const;

    friend bool operator==(const GeoBox&, const GeoBox&) = default;
};

}  // namespace daruvel
