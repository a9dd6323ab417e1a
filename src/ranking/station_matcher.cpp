#include "ranking/station_matcher.hpp"

#include <algorithm>
#include <chrono>

namespace daruvel {

namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr double radiusTolerance = 1.05;

}  // namespace

StationMatcher::StationMatcher(const StationFilters& filters, Coordinate center, Timestamp now)
    : filters_(filters), radius_(center, filters.radiusKm * radiusTolerance), now_(now)
{
    if (filters.maxAgeDays) maxAgeSeconds_ = std::int64_t{*filters.maxAgeDays} * secondsPerDay;
    if (filters.openNow) parisNow_ = ParisWeekTime::at(now);
}

bool StationMatcher::matches(const Station& station) const
{
    const std::optional<FuelPrice>& price = station.prices[filters_.fuel];
    if (!price) return false;
    if (filters_.hideShortages && station.temporaryShortages.contains(filters_.fuel)) return false;
    if (filters_.maxPrice && price->price > *filters_.maxPrice) return false;
    if (!freshEnough(*price)) return false;
    if (filters_.only24h && !station.is24h) return false;
    if (!openNow(station)) return false;
    if (!onRequestedRoad(station)) return false;
    if (!hasRequiredServices(station)) return false;
    // The checks are independent, so their order changes no answer: the costliest runs last.
    return radius_.contains(Coordinate::of(station));
}

bool StationMatcher::freshEnough(const FuelPrice& price) const
{
    if (!maxAgeSeconds_ || !price.updatedAt) return true;
    // For a whole number of seconds L, age > L exactly when ceil(age) > L; rounding up
    // first keeps sub-second ages exact and the comparison free of overflow.
    const auto age = std::chrono::ceil<std::chrono::seconds>(now_ - *price.updatedAt);
    return age.count() <= *maxAgeSeconds_;
}

bool StationMatcher::openNow(const Station& station) const
{
    if (!parisNow_) return true;
    // Only a station known to be closed is rejected; one that cannot tell passes.
    return station.isOpen(*parisNow_).value_or(true);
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
    return std::ranges::all_of(filters_.requiredServices, [&](const std::string& service) {
        return std::ranges::find(station.services, service) != station.services.end();
    });
}

bool matches(const Station& station, const StationFilters& filters, Coordinate center,
             Timestamp now)
{
    return StationMatcher(filters, center, now).matches(station);
}

}  // namespace daruvel
