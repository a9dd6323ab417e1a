#pragma once

#include "model/coordinate.hpp"
#include "route/route.hpp"

#include <optional>
#include <span>
#include <string>

namespace daruvel {

// The longest drive France's roads allow, with room to spare: Dunkirk to Menton is 1200 km.
inline constexpr double longestRoadKm = 2500;

// Why a routing service's answer cannot be a road, in French; nothing when it can. Its length
// must be positive and at most longestRoadKm, agree with the drawn line (a thousand copies of
// one point are no 10 km road), and its duration must be that of a car between walking pace
// and motorway speed, with a minute's slack either way for short trips.
std::optional<std::string> implausibleRoad(std::span<const Coordinate> line, double lengthKm,
                                           double durationSeconds);

// Why `route` cannot be a road from `from` to `to`: a road is at most about three times as long
// as the straight line (with slack for short trips, where a river or a one-way street adds
// kilometres).
std::optional<std::string> implausibleTrip(const Route& route, Coordinate from, Coordinate to);

}  // namespace daruvel
