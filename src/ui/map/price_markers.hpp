#pragma once

#include "model/fuel_type.hpp"
#include "model/station.hpp"
#include "ranking/price_stats.hpp"

#include <QColor>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace daruvel {

// The most markers on the map at once; statistics, colours and the count still cover the
// whole visible list.
inline constexpr std::size_t maxAnnotations = 250;

// One station's marker.
struct PriceMarker {
    const Station* station = nullptr;
    double price = 0;  // euros per litre; 0 when the station has none for the fuel
    QColor color;
    bool isBest = false;  // its price equals the cheapest, exactly
    bool isSelected = false;
    // Drawn over every marker of a lower order and taps go to the one on top: the dearest
    // lowest, the cheapest (the crowned) above them, the selected over all.
    int stackOrder = 0;

    friend bool operator==(const PriceMarker&, const PriceMarker&) = default;
};

// The markers of the first maxAnnotations visible stations, in the list's order, coloured
// against the stats of the whole list; then the selected station's when it is not among them
// (further down the list, filtered out, from outside the search), for it shows wherever it is.
std::vector<PriceMarker> priceMarkers(std::span<const Station* const> visibleStations,
                                      FuelType fuel, const std::optional<PriceStats>& stats,
                                      const Station* selected);

}  // namespace daruvel
