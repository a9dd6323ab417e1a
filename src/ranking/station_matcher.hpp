#pragma once

#include "model/station.hpp"
#include "model/week_schedule.hpp"
#include "model/coordinate.hpp"
#include "ranking/radius_check.hpp"
#include "ranking/station_filters.hpp"

#include <cstdint>
#include <optional>

namespace daruvel {

// The filter predicate with everything that does not depend on the station worked out
// once: the radius check, the oldest accepted update, the Paris time for the open-now check.
class StationMatcher {
public:
    StationMatcher(const StationFilters& filters, Coordinate center, Timestamp now);

    // A station matches when it has a price for the chosen fuel, no shortage of it (if
    // hidden), lies within 1.05 × radiusKm of the centre, and passes the price, age,
    // 24/24, open-now, road and services conditions that are set.
    bool matches(const Station& station) const;

private:
    bool freshEnough(const FuelPrice& price) const;
    bool openNow(const Station& station) const;
    bool onRequestedRoad(const Station& station) const;
    bool hasRequiredServices(const Station& station) const;

    StationFilters filters_;
    RadiusCheck radius_;
    Timestamp now_;
    std::optional<std::int64_t> maxAgeSeconds_;
    std::optional<ParisWeekTime> parisNow_;
};

// `center` is the search centre, not the user's position.
bool matches(const Station& station, const StationFilters& filters, Coordinate center,
             Timestamp now);

}  // namespace daruvel
