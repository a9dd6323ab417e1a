/*
 * Builds the markers for the map from the visible stations, then gives them their drawing order.
 * The list is cut to the limit first and the selected station appended after, so the result can
 * hold one marker more than the limit. Stacking comes last because it needs the complete list.
 */
#include "ui/map/price_markers.hpp"

#include "ui/style/palette.hpp"
#include "ui/style/price_color.hpp"

#include <algorithm>
#include <numeric>

namespace daruvel {

namespace {

// Dearest at the bottom; among equal prices the one listed first lies on top.
void stack(std::vector<PriceMarker>& markers)
{
    std::vector<std::size_t> order(markers.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Falling back on the index leaves no ties, so the order is the same each time. Prices 1.80,
    // 1.70 and 1.70 sort as 0, 2, 1 and get the stack orders 0, 2 and 1.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return markers[a].price != markers[b].price ? markers[a].price > markers[b].price : a > b;
    });
    for (std::size_t level = 0; level < order.size(); ++level)
        markers[order[level]].stackOrder = static_cast<int>(level);
    // The levels end at size minus one, so the size itself lies above them all.
    for (PriceMarker& marker : markers)
        if (marker.isSelected) marker.stackOrder = static_cast<int>(markers.size());
}

}  // namespace

std::vector<PriceMarker> priceMarkers(std::span<const Station* const> visibleStations,
                                      FuelType fuel, const std::optional<PriceStats>& stats,
                                      const Station* selected)
{
    const auto marked = visibleStations.first(std::min(visibleStations.size(), maxAnnotations));
    std::vector<PriceMarker> markers;
    markers.reserve(marked.size() + 1);
    const auto add = [&](const Station* station) {
        const double price = station->price(fuel).value_or(0);
        markers.push_back({.station = station,
                           .price = price,
                           // Only a station from outside the list can lack the fuel.
                           .color = price > 0 ? priceColor(price, stats)
                                              : QColor::fromRgba(palette::secondary),
                           .isBest = stats && price == stats->min,
                           .isSelected = selected && selected->id == station->id});
    };
    for (const Station* station : marked) add(station);
    if (selected && std::ranges::none_of(markers, &PriceMarker::isSelected)) add(selected);
    stack(markers);
    return markers;
}

}  // namespace daruvel
