#pragma once

#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "ranking/station_filters.hpp"
#include "route/route.hpp"

#include <span>
#include <vector>

namespace daruvel {

// Everything the ranking along a route reads, borrowed for the length of one call.
struct RouteRankingInput {
    std::span<const Station> stations;  // feed order
    StationFilters filters;             // all but the radius, which the corridor replaces
    double corridorKm = 5;
    double tankLiters = 0;
    double consumption = 0;  // litres per 100 km
    Timestamp departure;     // also the instant prices are aged against
};

// A station on the way, with what stopping there costs.
struct RouteStop {
    const Station* station = nullptr;
    double alongKm = 0;     // where the road passes nearest, from the start
    double offRouteKm = 0;  // from that point to the station
    double detourKm = 0;    // there and back
    double price = 0;       // of the chosen fuel
    double detourCost = 0;  // the detour's fuel at the station's price, in euros
    double realCost = 0;    // a full tank plus the detour
    Timestamp arrival;      // at the nearest point, from the route's duration

    friend bool operator==(const RouteStop&, const RouteStop&) = default;
};

// The stations within the corridor that pass the filters (open-now at the arrival time),
// cheapest real cost first, equal costs in the order the road reaches them, then in feed
// order. Pointers into input.stations.
std::vector<RouteStop> routeStops(const Route& route, const RouteRankingInput& input);

}  // namespace daruvel
