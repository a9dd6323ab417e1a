#pragma once

#include "model/fuel_type.hpp"

#include <QRgb>

namespace daruvel {

// The dot in front of each fuel in the detail's list of prices.
QRgb fuelDotColor(FuelType fuel);

}  // namespace daruvel
