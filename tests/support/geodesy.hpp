#pragma once

#include "model/coordinate.hpp"

namespace daruvel::testing {

// The point `km` kilometres from `from` along the geodesic leaving at `azimuthDegrees`.
Coordinate pointAt(Coordinate from, double azimuthDegrees, double km);

}  // namespace daruvel::testing
