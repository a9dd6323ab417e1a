/*
 * Edits the working copy of the filters behind the sheet. The maximum price is the one field that
 * follows others: switching it on takes its start from price statistics, and a change of fuel
 * moves it into the new fuel's range.
 */
#include "ui/filters/filters_draft.hpp"

#include <algorithm>
#include <cmath>

namespace daruvel {

namespace {

// A hair of slack so that a price already on a step stays on it.
constexpr double onStep = 1e-9;

double upToStep(double price)
{
    // For example 1.751 is 350.2 steps, which rounds up to 351, or 1.755.
    return std::ceil(price / FiltersDraft::maxPriceStep - onStep) * FiltersDraft::maxPriceStep;
}

double downToStep(double price)
{
    return std::floor(price / FiltersDraft::maxPriceStep + onStep) * FiltersDraft::maxPriceStep;
}

}  // namespace

FiltersDraft FiltersDraft::open(const StationFilters& current)
{
    return {current, current.radiusKm};
}

void FiltersDraft::setMaxPriceEnabled(bool enabled, const std::optional<PriceStats>& listedStats)
{
    if (!enabled) {
        draft.maxPrice.reset();
        return;
    }
    draft.maxPrice = listedStats ? listedStats->average : fallbackMaxPrice;
}

void FiltersDraft::setFuel(FuelType fuel, const std::optional<PriceStats>& newFuelStats)
{
    draft.fuel = fuel;
    if (!draft.maxPrice || !newFuelStats) return;
    const double lowest = std::clamp(upToStep(newFuelStats->min), StationFilters::minMaxPrice,
                                     StationFilters::maxMaxPrice);
    // The lower bound is lowest because std::clamp needs low <= high. Prices from 1.751 to 1.753
    // round inwards to 1.755 and 1.750; highest then becomes 1.755 too.
    const double highest = std::clamp(downToStep(newFuelStats->max), lowest,
                                      StationFilters::maxMaxPrice);
    draft.maxPrice = std::clamp(*draft.maxPrice, lowest, highest);
}

void FiltersDraft::toggleService(const std::string& name)
{
    // erase returns how many it removed, so zero means the name was not chosen yet.
    if (!draft.requiredServices.erase(name)) draft.requiredServices.insert(name);
}

void FiltersDraft::toggleBrand(const std::string& brand)
{
    if (!draft.brands.erase(brand)) draft.brands.insert(brand);
}

void FiltersDraft::reset()
{
    const FuelType fuel = draft.fuel;
    draft = StationFilters{};
    draft.fuel = fuel;
    draft.radiusKm = radiusAtOpen;
}

}  // namespace daruvel
