#pragma once

#include "model/fuel_type.hpp"
#include "model/station.hpp"
#include "model/timestamp.hpp"

#include <span>

namespace daruvel {

// When the oldest `fuel` price of `stations` was set, for dating stored prices by their age
// rather than by their storage (an imported file's prices may be months older). A price
// without its time counts as set at `storedAt`, as does an empty list.
Timestamp oldestPriceAt(std::span<const Station* const> stations, FuelType fuel,
                        Timestamp storedAt);

}  // namespace daruvel
