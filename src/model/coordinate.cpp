/*
 * Turns typed text into a point and measures the distance between two points. Parsing splits at
 * the first comma and puts both halves through the same range check. Distances come either from
 * GeographicLib's geodesic on the ellipsoid or from a cheaper haversine on a sphere.
 */
#include "model/coordinate.hpp"

#include "model/parse_whole.hpp"

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace daruvel {

namespace {

std::optional<double> parseDegrees(std::string_view text, double limit)
{
    const auto value = parseWhole<double>(text);
    // The finite test catches NaN, which compares false with the limit and would otherwise pass;
    // the limit itself is accepted.
    if (!value || !std::isfinite(*value) || std::abs(*value) > limit) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Coordinate> parseCoordinate(std::string_view text)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto latitude = parseDegrees(text.substr(0, comma), 90);
    const auto longitude = parseDegrees(text.substr(comma + 1), 180);
    if (!latitude || !longitude) return std::nullopt;
    return Coordinate{*latitude, *longitude};
}

double distanceKm(Coordinate from, Coordinate to)
{
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(from.latitude, from.longitude, to.latitude,
                                             to.longitude, metres);
    return metres / 1000;
}

double sphericalDistanceKm(Coordinate from, Coordinate to)
{
    constexpr double meanRadiusKm = 6371.0088;  // IUGG mean radius of WGS 84
    constexpr double radians = std::numbers::pi / 180;
    const double sinHalfLatitude = std::sin((to.latitude - from.latitude) * radians / 2);
    const double sinHalfLongitude = std::sin((to.longitude - from.longitude) * radians / 2);
    const double haversine = sinHalfLatitude * sinHalfLatitude +
                             std::cos(from.latitude * radians) * std::cos(to.latitude * radians) *
                                 sinHalfLongitude * sinHalfLongitude;
    // Rounding can push the root just above 1 for opposite points, where asin gives NaN. A quarter
    // turn gives haversine 0.5, so 2 × 6371.0088 × π/4 ≈ 10007.6 km.
    return 2 * meanRadiusKm * std::asin(std::min(1.0, std::sqrt(haversine)));
}

}  // namespace daruvel
