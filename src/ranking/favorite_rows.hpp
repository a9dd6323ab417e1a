#pragma once

#include "model/fuel_type.hpp"
#include "model/station.hpp"

#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace daruvel {

// The favourite stations among `stations`, cheapest for `fuel` first: pointers into
// `stations`, valid as long as those stations are. A station without a price for the fuel
// counts as 99 € per litre, so it follows every real price; ties keep the given order.
std::vector<const Station*> favoriteRows(std::span<const Station> stations,
                                         const std::set<std::int64_t>& ids, FuelType fuel);

}  // namespace daruvel
