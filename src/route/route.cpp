/*
 * Builds a two-point route, its duration derived from distanceKm at a fixed speed.
 */
#include "route/route.hpp"

#include <cmath>

namespace daruvel {

namespace {

constexpr double straightLineSpeedKmPerHour = 80;

}  // namespace

Route straightRoute(Coordinate from, Coordinate to)
{
    const double lengthKm = distanceKm(from, to);
    // Rounded to whole seconds: 40 km at 80 km/h gives 1800.
    const auto seconds = std::lround(lengthKm / straightLineSpeedKmPerHour * 3600);
    return {.line = {from, to},
            .lengthKm = lengthKm,
            .duration = std::chrono::seconds(seconds),
            .straightLine = true};
}

}  // namespace daruvel
