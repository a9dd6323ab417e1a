#pragma once

#include "ui/map/price_markers.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace daruvel {

// A marker label's size on screen, in device-independent pixels.
struct MarkerFootprint {
    double width = 64;
    double height = 30;
};

// Closer in than this every marker stands alone: stations at one spot would never part.
inline constexpr double maxClusteredZoom = 17;

// Markers drawn as one: a single marker, or a cluster showing its cheapest member's price.
struct MarkerGroup {
    std::vector<std::size_t> members;  // indices into the markers, the cheapest first

    friend bool operator==(const MarkerGroup&, const MarkerGroup&) = default;
};

// The markers grouped as they would overlap on a Web Mercator map at the zoom level (256-pixel
// tiles): the cheapest marker not yet grouped gathers every other one whose label would overlap
// its own. A crowned marker is never gathered into another's group, so it always shows its
// crown; the selected one always stands alone. Groups come in the order of their first marker
// in the list.
std::vector<MarkerGroup> clusterMarkers(std::span<const PriceMarker> markers, double zoomLevel,
                                        MarkerFootprint footprint = {});

}  // namespace daruvel
