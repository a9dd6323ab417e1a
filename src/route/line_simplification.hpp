#pragma once

#include "model/coordinate.hpp"

#include <span>
#include <vector>

namespace daruvel {

// The line with fewer points (Douglas–Peucker): its ends kept, and every point left out
// within toleranceKm of the simplified line. Distances are measured on a plane whose east
// scale is that of the line's latitude nearest the equator, so that they never fall short.
std::vector<Coordinate> simplified(std::span<const Coordinate> line, double toleranceKm);

}  // namespace daruvel
