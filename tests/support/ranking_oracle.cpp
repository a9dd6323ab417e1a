/*
 * Filters and orders stations by direct computation, as a reference for ranking tests.
 * oracleVisibleStations keeps what oracleMatches accepts, then sorts by the chosen mode. Filtering
 * measures distance from the search centre, while sorting and cost measure it from distanceOrigin,
 * so the two must not be merged.
 */
#include "support/ranking_oracle.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

namespace daruvel::testing {

namespace {

// Price of a full tank plus the fuel for the round trip. At 10 km, 6 litres per 100 km, a 50 litre
// tank and 1.80 a litre, the trip burns 1.2 litres and the total is 2.16 + 90 = 92.16. Without a
// price the cost is infinite, which sorts last.
double oracleRealCost(const RankingInput& input, const Station& station)
{
    const std::optional<double> price = station.price(input.filters.fuel);
    if (!price) return std::numeric_limits<double>::infinity();
    const double d = distanceKm(distanceOrigin(input), Coordinate::of(station));
    const double t = (d * 2) * input.consumption / 100;
    return t * *price + input.tankLiters * *price;
}

}  // namespace

bool oracleMatches(const Station& station, const StationFilters& filters, Coordinate center,
                   Timestamp now)
{
    const std::optional<FuelPrice>& price = station.prices[filters.fuel];
    if (!price) return false;
    if (filters.hideShortages && station.temporaryShortages.contains(filters.fuel)) return false;
    // The radius has a 5% margin: 10 km accepts stations up to 10.5 km.
    if (distanceKm(center, Coordinate::of(station)) > filters.radiusKm * 1.05) return false;
    if (filters.maxPrice && price->price > *filters.maxPrice) return false;
    // An undated price passes whatever the limit. With a limit of 3 days, an age of exactly 259200
    // seconds passes and one second more fails. A future date gives a negative age and passes.
    if (filters.maxAgeDays && price->updatedAt) {
        const double ageSeconds = std::chrono::duration<double>(now - *price->updatedAt).count();
        if (ageSeconds > *filters.maxAgeDays * 86400.0) return false;
    }
    if (filters.only24h && !station.is24h) return false;
    // Only a schedule that answers false rejects the station. One that is absent passes, and a
    // 24-hour station is not asked.
    if (filters.openNow && !station.is24h && station.schedule &&
        station.schedule->isOpen(now) == false) {
        return false;
    }
    if (filters.roadType == RoadType::road && station.isHighway) return false;
    if (filters.roadType == RoadType::highway && !station.isHighway) return false;
    // Every required service must be present, by exact text.
    for (const std::string& service : filters.requiredServices) {
        if (std::find(station.services.begin(), station.services.end(), service) ==
            station.services.end()) {
            return false;
        }
    }
    return true;
}

// The pointers refer to the input's own stations, so they are valid only as long as those are. The
// sorts are stable: stations that tie keep their input order.
std::vector<const Station*> oracleVisibleStations(const RankingInput& input)
{
    std::vector<const Station*> kept;
    for (const Station& station : input.stations) {
        if (oracleMatches(station, input.filters, input.searchCenter, input.now)) {
            kept.push_back(&station);
        }
    }

    const FuelType fuel = input.filters.fuel;
    const auto distance = [&](const Station* s) {
        return distanceKm(distanceOrigin(input), Coordinate::of(*s));
    };
    switch (input.filters.sort) {
        case SortMode::price:
            std::stable_sort(kept.begin(), kept.end(), [&](const Station* a, const Station* b) {
                const double pa = a->price(fuel).value_or(99);
                const double pb = b->price(fuel).value_or(99);
                // Equal prices fall back to distance, the nearer station first.
                if (pa != pb) return pa < pb;
                return distance(a) < distance(b);
            });
            break;
        case SortMode::distance:
            std::stable_sort(kept.begin(), kept.end(), [&](const Station* a, const Station* b) {
                return distance(a) < distance(b);
            });
            break;
        case SortMode::updated:
            std::stable_sort(kept.begin(), kept.end(), [&](const Station* a, const Station* b) {
                // Newest first. An undated price counts as the earliest possible time and so ends
                // up last.
                const auto updated = [&](const Station* s) {
                    const std::optional<FuelPrice>& price = s->prices[fuel];
                    return price && price->updatedAt ? *price->updatedAt : Timestamp::min();
                };
                return updated(a) > updated(b);
            });
            break;
        case SortMode::fullTank:
            std::stable_sort(kept.begin(), kept.end(), [&](const Station* a, const Station* b) {
                return oracleRealCost(input, *a) < oracleRealCost(input, *b);
            });
            break;
    }
    return kept;
}

}  // namespace daruvel::testing
