#pragma once

#include "model/station.hpp"
#include "model/week_schedule.hpp"
#include "model/coordinate.hpp"
#include "ranking/radius_check.hpp"
#include "ranking/station_filters.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace daruvel {

// The filter predicate with everything that does not depend on the station worked out
// once: the radius check, the oldest accepted update, the Paris time for the open-now check.
class StationMatcher {
public:
    StationMatcher(const StationFilters& filters, Coordinate center, Timestamp now);
    // Without the radius condition: along a route the corridor stands in for it.
    StationMatcher(const StationFilters& filters, Timestamp now);

    // A station matches when it has a price for the chosen fuel, no shortage of it (if
    // hidden), lies within 1.05 × radiusKm of the centre, and passes the price, age,
    // 24/24, open-now, road and services conditions that are set.
    bool matches(const Station& station) const;
    // The same conditions with the open-now check made at `arrival`, when the driver gets there.
    bool matchesArrivingAt(const Station& station, Timestamp arrival) const;

private:
    StationMatcher(const StationFilters& filters, std::optional<RadiusCheck> radius, Timestamp now);

    bool withinRadius(const Station& station) const;
    bool passesBesidesRadius(const Station& station,
                             const std::optional<ParisWeekTime>& openAt) const;
    bool freshEnough(const FuelPrice& price) const;
    static bool openAt(const Station& station, const std::optional<ParisWeekTime>& time);
    bool onRequestedRoad(const Station& station) const;
    bool hasRequiredServices(const Station& station) const;
    bool hasChosenBrand(const Station& station) const;

    StationFilters filters_;
    std::optional<RadiusCheck> radius_;
    Timestamp now_;
    std::optional<std::int64_t> maxAgeSeconds_;
    std::optional<ParisWeekTime> parisNow_;
    std::set<std::string> brandKeys_;
};

// `center` is the search centre, not the user's position.
bool matches(const Station& station, const StationFilters& filters, Coordinate center,
             Timestamp now);

}  // namespace daruvel
