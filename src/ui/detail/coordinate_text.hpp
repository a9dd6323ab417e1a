#pragma once

#include "model/coordinate.hpp"

#include <string>

namespace daruvel {

// The shortest decimal that reads back as the same double, with at least one digit after the
// point ("2.0") and the exponent form below 0.0001 in magnitude ("5e-05").
std::string shortestDecimal(double value);

// "latitude,longitude" in that form, with no space.
std::string coordinateText(Coordinate coordinate);

}  // namespace daruvel
