#include "ranking/visible_stations.hpp"

#include "ranking/station_matcher.hpp"

#include <algorithm>
#include <functional>
#include <span>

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

double priceOf(const Station& station, FuelType fuel)
{
    return station.prices[fuel]->price;
}

void sortByPrice(std::vector<const Station*>& stations, const RankingInput& input)
{
    const FuelType fuel = input.filters.fuel;
    sortByKey<double>(stations, [&](const Station& s) { return priceOf(s, fuel); });

    // Equal prices go nearest first; only they need a distance.
    const Coordinate origin = distanceOrigin(input);
    for (auto first = stations.begin(); first != stations.end();) {
        const double price = priceOf(**first, fuel);
        const auto last = std::find_if(first + 1, stations.end(), [&](const Station* s) {
            return priceOf(*s, fuel) != price;
        });
        if (last - first > 1) {
            sortByKey<double>(std::span(first, last), [&](const Station& s) {
                return distanceKm(origin, Coordinate::of(s));
            });
        }
        first = last;
    }
}

void sortByDistance(std::vector<const Station*>& stations, const RankingInput& input)
{
    const Coordinate origin = distanceOrigin(input);
    sortByKey<double>(stations,
                      [&](const Station& s) { return distanceKm(origin, Coordinate::of(s)); });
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
    const FuelType fuel = input.filters.fuel;
    sortByKey<double>(stations, [&](const Station& s) {
        return realCost(priceOf(s, fuel), distanceKm(origin, Coordinate::of(s)), input.tankLiters,
                        input.consumption);
    });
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
