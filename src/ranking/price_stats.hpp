#pragma once

#include "model/fuel_type.hpp"
#include "model/station.hpp"

#include <optional>
#include <span>

namespace daruvel {

// The spread of one fuel's prices over a list; never built from an empty set of prices.
struct PriceStats {
    double min = 0;      // euros per litre
    double max = 0;      // euros per litre
    double average = 0;  // euros per litre, prices added in list order
    int count = 0;       // stations with a price, at least 1

    friend bool operator==(const PriceStats&, const PriceStats&) = default;
};

// Over the stations that have a price for `fuel`; absent when none has.
std::optional<PriceStats> stats(std::span<const Station> stations, FuelType fuel);
std::optional<PriceStats> stats(std::span<const Station* const> stations, FuelType fuel);

}  // namespace daruvel
