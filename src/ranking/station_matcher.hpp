#pragma once

#include "model/station.hpp"
#include "model/week_schedule.hpp"
#include "ranking/coordinate.hpp"
#include "ranking/station_filters.hpp"

#include <cstdint>
#include <optional>

namespace daruvel {

// The filter predicate with everything that does not depend on the station worked out
// once: the radius limit, the oldest accepted update, the Paris time for the open-now
// check. The radius check settles clear cases with the cheap spherical distance and
// measures the geodesic only near the limit, with the same result as measuring always.
class StationMatcher {
public:
    StationMatcher(const StationFilters& filters, Coordinate center, Timestamp now);

    // The nine checks in order; the first that fails rejects the station.
    bool matches(const Station& station) const;

private:
    bool withinRadius(const Station& station) const;
    bool freshEnough(const FuelPrice& price) const;
    bool openNow(const Station& station) const;
    bool onRequestedRoad(const Station& station) const;
    bool hasRequiredServices(const Station& station) const;

    StationFilters filters_;
    Coordinate center_;
    Timestamp now_;
    double radiusLimitKm_;
    std::optional<std::int64_t> maxAgeSeconds_;
    std::optional<ParisWeekTime> parisNow_;
};

// `center` is the search centre, not the user's position.
bool matches(const Station& station, const StationFilters& filters, Coordinate center,
             Timestamp now);

}  // namespace daruvel
