#pragma once

#include "model/coordinate.hpp"

#include <chrono>
#include <vector>

namespace daruvel {

// A road route from its start to its end: the line to follow, at least two points.
struct Route {
    std::vector<Coordinate> line;
    double lengthKm = 0;
    std::chrono::seconds duration{0};
    bool straightLine = false;  // no road route was found: the line as the crow flies

    friend bool operator==(const Route&, const Route&) = default;
};

// The straight line from one point to the other, timed at an average of main roads so that
// arrival times stay plausible.
Route straightRoute(Coordinate from, Coordinate to);

}  // namespace daruvel
