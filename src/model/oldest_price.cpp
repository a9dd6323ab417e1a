/*
 * Keeps a running minimum that starts at `storedAt`, so a price dated later than its storage
 * cannot push the result past it.
 */
#include "model/oldest_price.hpp"

#include <algorithm>

namespace daruvel {

Timestamp oldestPriceAt(std::span<const Station* const> stations, FuelType fuel,
                        Timestamp storedAt)
{
    Timestamp oldest = storedAt;
    for (const Station* station : stations) {
        if (const auto& price = station->prices[fuel])
            oldest = std::min(oldest, price->updatedAt.value_or(storedAt));
    }
    return oldest;
}

}  // namespace daruvel
