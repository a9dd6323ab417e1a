#pragma once

#include "ranking/price_stats.hpp"
#include "ranking/station_filters.hpp"

#include <optional>
#include <string>

namespace daruvel {

// The filters sheet's working copy and the radius it opened with. Nothing here touches the
// store: applying is the caller's.
struct FiltersDraft {
    static constexpr double fallbackMaxPrice = 1.9;
    static constexpr double maxPriceStep = 0.005;  // the price slider's

    StationFilters draft;
    double radiusAtOpen = 10.0;

    // The sheet is shown over these filters.
    static FiltersDraft open(const StationFilters& current);

    // Switching on starts from the average of the stations the store lists now (not of the
    // draft), else 1.9; switching off forgets the value.
    void setMaxPriceEnabled(bool enabled, const std::optional<PriceStats>& listedStats);
    // A maximum price set for the old fuel is taken into the new fuel's range of prices (to
    // the slider's step), so that a Gazole ceiling does not hide every SP98 station.
    void setFuel(FuelType fuel, const std::optional<PriceStats>& newFuelStats);
    void toggleService(const std::string& name);
    void toggleBrand(const std::string& brand);
    // Every field back to its default but the fuel, and the radius back to the one at opening.
    void reset();
    // Any difference from the radius at opening, larger or smaller, asks for a reload.
    bool radiusChanged() const { return draft.radiusKm != radiusAtOpen; }

    friend bool operator==(const FiltersDraft&, const FiltersDraft&) = default;
};

}  // namespace daruvel
