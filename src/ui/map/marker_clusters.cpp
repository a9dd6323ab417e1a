#include "ui/map/marker_clusters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace daruvel {

namespace {

struct Pixel {
    double x;
    double y;
};

// Where a station lies on the whole world drawn at the zoom level.
Pixel worldPixel(const Station& station, double zoomLevel)
{
    // 256 pixels at zoom 0, doubled by each level: 262144 at zoom 10.
    const double worldSize = 256 * std::exp2(zoomLevel);
    const double latitude = station.latitude * std::numbers::pi / 180;
    const double mercatorY = std::log(std::tan(std::numbers::pi / 4 + latitude / 2));
    // Longitude 0 falls in the middle of the width, the equator in the middle of the height; y
    // grows southwards.
    return {(station.longitude + 180) / 360 * worldSize,
            (1 - mercatorY / std::numbers::pi) / 2 * worldSize};
}

// The crowned lead the markers they would cover, so that a cluster's count never hides
// under a crown; they never join another's cluster, nor does the selected one, which gathers
// none either.
bool leads(const PriceMarker& marker)
{
    return !marker.isSelected;
}

bool joins(const PriceMarker& marker)
{
    return !marker.isBest && !marker.isSelected;
}

}  // namespace

std::vector<MarkerGroup> clusterMarkers(std::span<const PriceMarker> markers, double zoomLevel,
                                        MarkerFootprint footprint)
{
    const bool clustering = zoomLevel < maxClusteredZoom;
    std::vector<Pixel> pixels;
    pixels.reserve(markers.size());
    for (const PriceMarker& marker : markers)
        pixels.push_back(worldPixel(*marker.station, zoomLevel));

    std::vector<std::size_t> cheapestFirst(markers.size());
    std::iota(cheapestFirst.begin(), cheapestFirst.end(), std::size_t{0});
    std::ranges::stable_sort(cheapestFirst, {}, [&](std::size_t i) { return markers[i].price; });

    std::vector<bool> grouped(markers.size(), false);
    std::vector<MarkerGroup> groups;
    for (const std::size_t seed : cheapestFirst) {
        if (grouped[seed]) continue;
        grouped[seed] = true;
        MarkerGroup group{{seed}};
        if (clustering && leads(markers[seed])) {
            for (const std::size_t other : cheapestFirst) {
                if (grouped[other] || !joins(markers[other])) continue;
                if (std::abs(pixels[other].x - pixels[seed].x) < footprint.width &&
                    std::abs(pixels[other].y - pixels[seed].y) < footprint.height) {
                    grouped[other] = true;
                    group.members.push_back(other);
                }
            }
        }
        groups.push_back(std::move(group));
    }
    std::ranges::sort(groups, {},
                      [](const MarkerGroup& group) { return std::ranges::min(group.members); });
    return groups;
}

}  // namespace daruvel
