#include "ui/map/price_markers.hpp"

#include "ui/price_color.hpp"

#include <algorithm>

namespace daruvel {

std::vector<PriceMarker> priceMarkers(std::span<const Station* const> visibleStations,
                                      FuelType fuel, const std::optional<PriceStats>& stats,
                                      std::optional<std::int64_t> selectedId)
{
    const auto marked = visibleStations.first(std::min(visibleStations.size(), maxAnnotations));
    std::vector<PriceMarker> markers;
    markers.reserve(marked.size());
    for (const Station* station : marked) {
        const double price = station->price(fuel).value_or(0);
        markers.push_back({.station = station,
                           .price = price,
                           .color = priceColor(price, stats),
                           .isBest = stats && price == stats->min,
                           .isSelected = selectedId == station->id});
    }
    return markers;
}

}  // namespace daruvel
