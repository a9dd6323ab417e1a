/*
 * Gathers the figures of one fuel's prices in a single pass. Both stats overloads feed an
 * Accumulator, which skips absent prices, so the same stations in the same order give the same
 * result either way.
 */
#include "ranking/price_stats.hpp"

#include <algorithm>

namespace daruvel {

namespace {

class Accumulator {
public:
    void add(std::optional<double> price)
    {
        if (!price) return;
        if (count_ == 0) {
            // The first price sets both ends; compared with the initial zeros, positive prices
            // would never raise the minimum.
            min_ = max_ = *price;
        } else {
            min_ = std::min(min_, *price);
            max_ = std::max(max_, *price);
        }
        sum_ += *price;
        ++count_;
    }

    std::optional<PriceStats> result() const
    {
        // Also keeps the average from dividing by zero.
        if (count_ == 0) return std::nullopt;
        return PriceStats{min_, max_, sum_ / count_, count_};
    }

private:
    double min_ = 0;
    double max_ = 0;
    double sum_ = 0;
    int count_ = 0;
};

}  // namespace

std::optional<PriceStats> stats(std::span<const Station> stations, FuelType fuel)
{
    Accumulator accumulator;
    for (const Station& station : stations) accumulator.add(station.price(fuel));
    return accumulator.result();
}

std::optional<PriceStats> stats(std::span<const Station* const> stations, FuelType fuel)
{
    Accumulator accumulator;
    for (const Station* station : stations) accumulator.add(station->price(fuel));
    return accumulator.result();
}

}  // namespace daruvel
