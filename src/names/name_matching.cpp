/*
 * Joins OpenStreetMap elements to feed stations in two passes. Explicit feed ids come first and
 * shut their stations out of the second pass, which pairs what is left by distance. Both passes
 * fill one map keyed by station id, so the result has one entry per id, in ascending order.
 */
#include "names/name_matching.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

namespace daruvel {

namespace {

// A latitude gap beyond which no two points are within the radius: a degree is over 110 km.
constexpr double latitudeWindow = nameMatchRadiusKm / 110.0;

std::optional<StationName> nameOf(std::int64_t stationId, const OsmFuelStation& element)
{
    if (!element.brand && !element.name) return std::nullopt;
    return StationName{stationId, element.brand, element.name.value_or(*element.brand)};
}

struct Pair {
    double distanceKm = 0;
    std::size_t station = 0;
    std::size_t element = 0;
};

}  // namespace

std::vector<StationName> matchNames(std::span<const Station> stations,
                                    std::span<const OsmFuelStation> elements)
{
    std::unordered_set<std::int64_t> joinedByRef;
    std::map<std::int64_t, StationName> names;
    for (const OsmFuelStation& element : elements) {
        for (const std::int64_t id : element.feedIds) {
            // Recorded even when the element has no name to give: a station whose element is known
            // must not borrow a neighbour's name.
            joinedByRef.insert(id);
            // When two named elements list the same id, the later one replaces the earlier. Ids
            // are not checked against `stations`, so the result can hold others.
            if (auto name = nameOf(id, element)) names.insert_or_assign(id, std::move(*name));
        }
    }

    std::vector<Pair> pairs;
    for (std::size_t s = 0; s < stations.size(); ++s) {
        const Station& station = stations[s];
        if (joinedByRef.contains(station.id)) continue;
        for (std::size_t e = 0; e < elements.size(); ++e) {
            const OsmFuelStation& element = elements[e];
            // Dropping elements with neither brand nor name here is what lets the later loop
            // dereference nameOf's result.
            if (!element.feedIds.empty() || (!element.brand && !element.name)) continue;
            // A cheap test that spares the distance computation for most far pairs: the window is
            // 0.1 / 110, about 0.0009 degrees.
            if (std::abs(element.position.latitude - station.latitude) > latitudeWindow)
                continue;
            const double km = distanceKm(Coordinate::of(station), element.position);
            if (km <= nameMatchRadiusKm) pairs.push_back({km, s, e});
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return a.distanceKm < b.distanceKm;
    });
    std::vector<bool> stationTaken(stations.size());
    std::vector<bool> elementTaken(elements.size());
    // Shortest first, each side used once. If A–X is 0.03 km, B–X 0.05 and B–Y 0.08, A takes X,
    // B–X is skipped and B takes Y.
    for (const Pair& pair : pairs) {
        if (stationTaken[pair.station] || elementTaken[pair.element]) continue;
        stationTaken[pair.station] = elementTaken[pair.element] = true;
        const std::int64_t id = stations[pair.station].id;
        names.insert_or_assign(id, *nameOf(id, elements[pair.element]));
    }

    std::vector<StationName> result;
    result.reserve(names.size());
    for (auto& [id, name] : names) result.push_back(std::move(name));
    return result;
}

}  // namespace daruvel
