#include "ranking/visible_stations.hpp"

#include "ranking/distance_bounds.hpp"
#include "ranking/station_matcher.hpp"

#include <algorithm>
#include <functional>
#include <span>
#include <tuple>

namespace daruvel {

namespace {

template <class Key>
struct Keyed {
    Key key;
    const Station* station;
};

// Each key computed once, then one stable sort on the keys.
template <class Key, class Compare = std::less<>>
void sortByKey(std::span<const Station*> stations, auto keyOf, Compare before = {})
{
    std::vector<Keyed<Key>> keyed;
    keyed.reserve(stations.size());
    for (const Station* station : stations) keyed.push_back({keyOf(*station), station});
    std::ranges::stable_sort(keyed, before, &Keyed<Key>::key);
    std::ranges::transform(keyed, stations.begin(), &Keyed<Key>::station);
}

struct KeyBounds {
    double low;
    double high;
};

// The same order for a key that is costly to compute, given cheap bounds that enclose it:
// the exact key is computed only where two stations' bounds overlap.
void sortByBoundedKey(std::span<const Station*> stations, auto boundsOf, auto keyOf)
{
    struct Entry {
        KeyBounds bounds;
        double key;
        std::size_t feedOrder;
        const Station* station;
    };
    std::vector<Entry> entries;
    entries.reserve(stations.size());
    for (std::size_t i = 0; i < stations.size(); ++i)
        entries.push_back({boundsOf(*stations[i]), 0, i, stations[i]});
    std::ranges::sort(entries, {}, [](const Entry& e) { return e.bounds.low; });

    // A run ends where the next low bound passes every high bound so far: whatever the exact
    // keys, everything after it sorts after everything in it.
    for (auto first = entries.begin(); first != entries.end();) {
        double reach = first->bounds.high;
        auto last = first + 1;
        for (; last != entries.end() && last->bounds.low <= reach; ++last)
            reach = std::max(reach, last->bounds.high);
        if (last - first > 1) {
            for (auto entry = first; entry != last; ++entry) entry->key = keyOf(*entry->station);
            std::sort(first, last, [](const Entry& a, const Entry& b) {
                return std::tie(a.key, a.feedOrder) < std::tie(b.key, b.feedOrder);
            });
        }
        first = last;
    }
    std::ranges::transform(entries, stations.begin(), &Entry::station);
}

double priceOf(const Station& station, FuelType fuel)
{
    return station.prices[fuel]->price;
}

void sortByDistanceFrom(std::span<const Station*> stations, const DistanceBounds& origin)
{
    sortByBoundedKey(
        stations,
        [&](const Station& s) {
            const DistanceInterval km = origin.to(Coordinate::of(s));
            return KeyBounds{km.lowKm, km.highKm};
        },
        [&](const Station& s) { return distanceKm(origin.origin(), Coordinate::of(s)); });
}

void sortByPrice(std::vector<const Station*>& stations, const RankingInput& input)
{
    const FuelType fuel = input.filters.fuel;
    sortByKey<double>(stations, [&](const Station& s) { return priceOf(s, fuel); });

    // Equal prices go nearest first; only they need a distance.
    const DistanceBounds origin(distanceOrigin(input));
    for (auto first = stations.begin(); first != stations.end();) {
        const double price = priceOf(**first, fuel);
        const auto last = std::find_if(first + 1, stations.end(), [&](const Station* s) {
            return priceOf(*s, fuel) != price;
        });
        if (last - first > 1) sortByDistanceFrom(std::span(first, last), origin);
        first = last;
    }
}

void sortByDistance(std::vector<const Station*>& stations, const RankingInput& input)
{
    sortByDistanceFrom(stations, DistanceBounds(distanceOrigin(input)));
}

void sortByUpdate(std::vector<const Station*>& stations, const RankingInput& input)
{
    const FuelType fuel = input.filters.fuel;
    // Undated prices count as the most distant past.
    sortByKey<Timestamp>(
        stations,
        [&](const Station& s) { return s.prices[fuel]->updatedAt.value_or(Timestamp::min()); },
        std::greater<>{});
}

void sortByRealCost(std::vector<const Station*>& stations, const RankingInput& input)
{
    const Coordinate origin = distanceOrigin(input);
    const DistanceBounds bounds(origin);
    const FuelType fuel = input.filters.fuel;
    const auto costAt = [&](const Station& s, double km) {
        return realCost(priceOf(s, fuel), km, input.tankLiters, input.consumption);
    };
    // The cost is monotonic in the distance, rounding included; which way depends on signs.
    sortByBoundedKey(
        stations,
        [&](const Station& s) {
            const DistanceInterval km = bounds.to(Coordinate::of(s));
            const double low = costAt(s, km.lowKm);
            const double high = costAt(s, km.highKm);
            return KeyBounds{std::min(low, high), std::max(low, high)};
        },
        [&](const Station& s) { return costAt(s, distanceKm(origin, Coordinate::of(s))); });
}

}  // namespace

std::vector<const Station*> visibleStations(const RankingInput& input)
{
    const StationMatcher matcher(input.filters, input.searchCenter, input.now);
    std::vector<const Station*> visible;
    for (const Station& station : input.stations) {
        if (matcher.matches(station)) visible.push_back(&station);
    }

    // Every kept station has a price for the chosen fuel, so no stand-in price is needed.
    switch (input.filters.sort) {
        case SortMode::price:
            sortByPrice(visible, input);
            break;
        case SortMode::distance:
            sortByDistance(visible, input);
            break;
        case SortMode::updated:
            sortByUpdate(visible, input);
            break;
        case SortMode::fullTank:
            sortByRealCost(visible, input);
            break;
    }
    return visible;
}

}  // namespace daruvel
