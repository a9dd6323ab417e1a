/*
 * Decides whether one station passes the user's filters. The constructors work out once what does
 * not change between stations: the age limit in seconds, the Paris time and the folded brand keys.
 * Both member checks then share one chain of conditions and differ only in the moment at which the
 * station must be open. An empty optional or an empty key set switches its condition off.
 */
#include "ranking/station_matcher.hpp"

#include "ranking/brand_choices.hpp"

#include <algorithm>
#include <chrono>

namespace daruvel {

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr double radiusTolerance = 1.05;

}  // namespace

StationMatcher::StationMatcher(const StationFilters& filters, Coordinate center, Timestamp now)
    : StationMatcher(filters, RadiusCheck(center, filters.radiusKm * radiusTolerance), now)
{
}

StationMatcher::StationMatcher(const StationFilters& filters, Timestamp now)
    : StationMatcher(filters, std::nullopt, now)
{
}

StationMatcher::StationMatcher(const StationFilters& filters, std::optional<RadiusCheck> radius,
                               Timestamp now)
    : filters_(filters), radius_(radius), now_(now)
{
    // Widened before multiplying, so the product is not computed in int; 3 days give 259200
    // seconds.
    if (filters.maxAgeDays) maxAgeSeconds_ = std::int64_t{*filters.maxAgeDays} * secondsPerDay;
    if (filters.openNow) parisNow_ = ParisWeekTime::at(now);
    for (const std::string& brand : filters.brands) brandKeys_.insert(brandKey(brand));
}

bool StationMatcher::matches(const Station& station) const
{
    // The checks are independent, so their order changes no answer: the costliest runs last.
    return passesBesidesRadius(station, parisNow_) && withinRadius(station);
}

bool StationMatcher::matchesArrivingAt(const Station& station, Timestamp arrival) const
{
    // Only the opening check moves to the arrival: the price age is still measured from now_.
    const std::optional<ParisWeekTime> then =
        filters_.openNow ? std::optional(ParisWeekTime::at(arrival)) : std::nullopt;
    return passesBesidesRadius(station, then) && withinRadius(station);
}

bool StationMatcher::withinRadius(const Station& station) const
{
    return !radius_ || radius_->contains(Coordinate::of(station));
}

bool StationMatcher::passesBesidesRadius(const Station& station,
                                         const std::optional<ParisWeekTime>& openAt) const
{
    const std::optional<FuelPrice>& price = station.prices[filters_.fuel];
    // Must come before the lines that dereference the price; visibleStations also relies on it,
    // since its sorts read the price of each kept station unchecked.
    if (!price) return false;
    if (filters_.hideShortages && station.temporaryShortages.contains(filters_.fuel)) return false;
    if (filters_.maxPrice && price->price > *filters_.maxPrice) return false;
    if (!freshEnough(*price)) return false;
    if (filters_.only24h && !station.is24h) return false;
    if (!StationMatcher::openAt(station, openAt)) return false;
    if (!onRequestedRoad(station)) return false;
    return hasRequiredServices(station) && hasChosenBrand(station);
}

bool StationMatcher::freshEnough(const FuelPrice& price) const
{
    if (!maxAgeSeconds_ || !price.updatedAt) return true;
    // For a whole number of seconds L, age > L exactly when ceil(age) > L; rounding up
    // first keeps sub-second ages exact and the comparison free of overflow.
    const auto age = std::chrono::ceil<std::chrono::seconds>(now_ - *price.updatedAt);
    // With a limit of 259200 seconds, an age of 259200.5 rounds up to 259201 and is rejected,
    // where truncation would let it pass.
    return age.count() <= *maxAgeSeconds_;
}

bool StationMatcher::openAt(const Station& station, const std::optional<ParisWeekTime>& time)
{
    if (!time) return true;
    // Only a station known to be closed is rejected; one that cannot tell passes.
    return station.isOpen(*time).value_or(true);
}

bool StationMatcher::onRequestedRoad(const Station& station) const
{
    switch (filters_.roadType) {
        case RoadType::all:
            return true;
        case RoadType::road:
            return !station.isHighway;
        case RoadType::highway:
            return station.isHighway;
    }
    return true;
}

bool StationMatcher::hasRequiredServices(const Station& station) const
{
    // With no required service, all_of is true and the station passes.
    return std::ranges::all_of(filters_.requiredServices, [&](const std::string& service) {
        return station.services.contains(service);
    });
}

bool matches(const Station& station, const StationFilters& filters, Coordinate center,
             Timestamp now)
{
    // Each call builds a matcher and folds the brands again; a loop over many stations does better
    // to keep one, as visibleStations does.
    return StationMatcher(filters, center, now).matches(station);
}

bool StationMatcher::hasChosenBrand(const Station& station) const
{
    if (brandKeys_.empty()) return true;
    // Once a brand is chosen, a station without one is rejected.
    return station.brand && brandKeys_.contains(brandKey(*station.brand));
}

}  // namespace daruvel
