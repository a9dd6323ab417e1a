#include "route/route_plausibility.hpp"

#include "route/route_line.hpp"

namespace daruvel {

namespace {

constexpr double slowestKmPerHour = 5;
constexpr double fastestKmPerHour = 150;
constexpr double durationSlackSeconds = 60;
// How far the drawn line's length may stray from the announced one: a line a service
// simplified is a little shorter, and no line is much longer than its road.
constexpr double drawnShare = 0.75;
constexpr double drawnSlackKm = 1;
constexpr double detourFactor = 3;
constexpr double detourSlackKm = 30;

const std::string badLength = "longueur d'itinéraire invraisemblable";
const std::string badDuration = "durée d'itinéraire invraisemblable";
const std::string badShape = "tracé d'itinéraire invraisemblable";

}  // namespace

std::optional<std::string> implausibleRoad(std::span<const Coordinate> line, double lengthKm,
                                           double durationSeconds)
{
    // Written so that a NaN fails every test.
    if (!(lengthKm > 0 && lengthKm <= longestRoadKm)) return badLength;
    const double fastest = lengthKm / fastestKmPerHour * 3600 - durationSlackSeconds;
    const double slowest = lengthKm / slowestKmPerHour * 3600 + durationSlackSeconds;
    if (!(durationSeconds > 0 && durationSeconds >= fastest && durationSeconds <= slowest))
        return badDuration;
    const double drawn = RouteLine(line).lengthKm();
    if (!(drawn >= drawnShare * lengthKm - drawnSlackKm &&
          drawn * drawnShare <= lengthKm + drawnSlackKm))
        return badShape;
    return std::nullopt;
}

std::optional<std::string> implausibleTrip(const Route& route, Coordinate from, Coordinate to)
{
    if (route.lengthKm > detourFactor * distanceKm(from, to) + detourSlackKm) return badLength;
    return std::nullopt;
}

}  // namespace daruvel
