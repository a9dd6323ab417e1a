/*
 * Decides what the fetched stations say about an alert, then whether that makes it fire. observe
 * picks the judgement for the kind of rule, and offerOf settles for one station whether its price
 * can count. advance compares the verdict with the previous state and returns a new one.
 * Everything is computed from the arguments, including the time, so the same input gives the same
 * result.
 */
#include "alerts/alert_observation.hpp"

#include "storage/column_values.hpp"

#include <algorithm>

namespace daruvel {
namespace {

using Verdict = AlertObservation::Verdict;

// The fuel's price when the station sells it (no shortage) and the price is fresh enough to
// trust; nothing, with the verdict, otherwise.
struct Offer {
    Verdict verdict = Verdict::unknown;
    double price = 0;
};

Offer offerOf(const Station& station, FuelType fuel, std::chrono::days freshness, Timestamp now)
{
    const auto& entry = station.prices[fuel];
    // A shortage or missing price is a definite no, so it is tested before the date. Only a fuel
    // on sale can be unknown: with a freshness of 3 days, a price exactly 72 hours old still
    // counts and one of 73 hours does not.
    if (station.temporaryShortages.contains(fuel) || !entry) return {Verdict::fails};
    if (!entry->updatedAt || now - *entry->updatedAt > freshness) return {Verdict::unknown};
    return {Verdict::holds, entry->price};
}

const Station* find(std::span<const Station> stations, std::int64_t id)
{
    const auto found =
        std::find_if(stations.begin(), stations.end(), [id](const Station& s) { return s.id == id; });
    return found == stations.end() ? nullptr : &*found;
}

bool isBelow(double price, double limit)
{
    // Comparing whole thousandths keeps floating-point noise out: 1.749 is below 1.750 as 1749 <
    // 1750, while an equal price is not.
    return millis(price) < millis(limit);
}

// The station's fresh price of the fuel, holding when there is one.
AlertObservation offerAt(std::int64_t stationId, FuelType fuel, std::chrono::days freshness,
                         std::span<const Station> stations, Timestamp now)
{
    const Station* station = find(stations, stationId);
    // The default observation is unknown, so a station absent from the answer leaves the alert's
    // condition as it was.
    if (!station) return {};
    const Offer offer = offerOf(*station, fuel, freshness, now);
    if (offer.verdict != Verdict::holds) return {offer.verdict};
    return {Verdict::holds, *station, offer.price};
}

AlertObservation stationBelow(const StationPriceRule& rule, std::chrono::days freshness,
                              std::span<const Station> stations, Timestamp now)
{
    AlertObservation seen = offerAt(rule.stationId, rule.fuel, freshness, stations, now);
    if (seen.verdict == Verdict::holds && !isBelow(seen.price, rule.below)) return {Verdict::fails};
    return seen;
}

AlertObservation cheapestBelow(const AreaPriceRule& rule, std::chrono::days freshness,
                               std::span<const Station> stations, Timestamp now)
{
    AlertObservation cheapest;
    for (const Station& station : stations) {
        const Offer offer = offerOf(station, rule.fuel, freshness, now);
        // Failing and unknown offers are both skipped, so an area where every station is short of
        // the fuel ends as unknown, not as failing.
        if (offer.verdict != Verdict::holds) continue;
        // On equal prices the earlier station stays, so the order of the answer breaks ties.
        if (!cheapest.station || isBelow(offer.price, cheapest.price)) {
            cheapest = {Verdict::holds, station, offer.price};
        }
    }
    // No fresh price around: nothing to tell.
    if (!cheapest.station) return {};
    if (!isBelow(cheapest.price, rule.below)) return {Verdict::fails};
    return cheapest;
}

}  // namespace

AlertObservation observe(const Alert& alert, std::span<const Station> stations, Timestamp now)
{
    return std::visit(
        [&](const auto& rule) {
            using Rule = std::decay_t<decltype(rule)>;
            if constexpr (std::is_same_v<Rule, StationPriceRule>)
                return stationBelow(rule, alert.freshness, stations, now);
            else if constexpr (std::is_same_v<Rule, AreaPriceRule>)
                return cheapestBelow(rule, alert.freshness, stations, now);
            else
                return offerAt(rule.stationId, rule.fuel, alert.freshness, stations, now);
        },
        alert.rule);
}

AlertStep advance(const AlertState& state, const AlertObservation& observation, Timestamp now)
{
    AlertStep step{state};
    step.state.checkedAt = now;
    // An unknown verdict records the check time but keeps `holds`, so a gap in the data cannot
    // cause a second firing.
    if (observation.verdict == Verdict::unknown) return step;
    const bool holds = observation.verdict == Verdict::holds;
    // Only the change from not holding to holding fires. With a limit of 1.750, prices of 1.760,
    // 1.739, 1.735, 1.760 and 1.740 fire at the second and the fifth.
    step.fired = holds && !state.holds;
    step.state.holds = holds;
    if (step.fired) step.state.lastFiring = AlertFiring{now, observation.station->id, observation.price};
    return step;
}

}  // namespace daruvel
