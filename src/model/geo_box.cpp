/*
 * Builds latitude and longitude boxes that cover a circle, and tests whether a point or another
 * box lies within one, edges included. Sides are rounded outwards to a grid, so neighbouring
 * centres can share the same box.
 */
#include "model/geo_box.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace daruvel {

GeoBox GeoBox::around(Coordinate center, double radiusKm, double grid)
{
    // A degree of latitude is at least 110.5 km; one of longitude that times the cosine of the
    // box's farthest latitude from the equator.
    constexpr double kmPerDegree = 110.5;
    const double latitudeSpan = radiusKm / kmPerDegree;
    // Capped at 89 because the cosine falls to 0 at the pole and the division below would blow up.
    const double farthest = std::min(89.0, std::abs(center.latitude) + latitudeSpan);
    const double longitudeSpan =
        radiusKm / (kmPerDegree * std::cos(farthest * std::numbers::pi / 180));
    // With a grid of 0.1, 48.76 goes down to 48.7 or up to 48.8, so rounding only widens the box.
    // `grid` must be above zero.
    const auto down = [grid](double value) { return std::floor(value / grid) * grid; };
    const auto up = [grid](double value) { return std::ceil(value / grid) * grid; };
    return {std::max(-90.0, down(center.latitude - latitudeSpan)),
            std::max(-180.0, down(center.longitude - longitudeSpan)),
            std::min(90.0, up(center.latitude + latitudeSpan)),
            std::min(180.0, up(center.longitude + longitudeSpan))};
}

bool GeoBox::contains(Coordinate point) const
{
    return point.latitude >= south && point.latitude <= north && point.longitude >= west &&
           point.longitude <= east;
}

bool GeoBox::contains(const GeoBox& other) const
{
    return other.south >= south && other.north <= north && other.west >= west &&
           other.east <= east;
}

}  // namespace daruvel
