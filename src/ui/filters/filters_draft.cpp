/*
 * Edits a copy of the filters, so the current ones stay untouched while the draft changes.
 */
#include "ui/filters/filters_draft.hpp"

namespace daruvel {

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
    // The limit starts at the listed stations' average, or at the fallback when there are no
    // statistics.
    draft.maxPrice = listedStats ? listedStats->average : fallbackMaxPrice;
}

void FiltersDraft::toggleService(const std::string& name)
{
    // erase() returns 0 when the name was absent, and only then is it inserted.
    if (!draft.requiredServices.erase(name)) draft.requiredServices.insert(name);
}

void FiltersDraft::reset()
{
    // Saved before the defaults overwrite it. The radius returns to its value at opening: opened
    // at 10 and moved to 25, it goes back to 10.
    const FuelType fuel = draft.fuel;
    draft = StationFilters{};
    draft.fuel = fuel;
    draft.radiusKm = radiusAtOpen;
}

}  // namespace daruvel
