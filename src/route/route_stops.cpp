/*
 * Ranks the stations along a route by what stopping there costs. Each station is placed against
 * the measured line, dropped if outside the corridor, given an arrival time from its position, and
 * only then put to the matcher, whose opening test needs that time.
 */
#include "route/route_stops.hpp"

#include "ranking/ranking_input.hpp"
#include "ranking/station_matcher.hpp"
#include "route/route_line.hpp"

#include <algorithm>
#include <tuple>

namespace daruvel {

std::vector<RouteStop> routeStops(const Route& route, const RouteRankingInput& input)
{
    const RouteLine line(route.line);
    const StationMatcher matcher(input.filters, input.departure);
    const auto arrivalAt = [&](double alongKm) {
        // Assumes a steady pace: 25 km into a 100 km route lasting 3600 s means 900 s after
        // departure. A line of zero length gives the departure itself.
        const double share = line.lengthKm() > 0 ? alongKm / line.lengthKm() : 0;
        return input.departure + std::chrono::duration_cast<Timestamp::duration>(
                                     share * std::chrono::duration<double>(route.duration));
    };

    std::vector<RouteStop> stops;
    for (const Station& station : input.stations) {
        // Checks that need no position first, the geometry only for the stations they keep.
        const auto price = station.price(input.filters.fuel);
        if (!price) continue;
        const RoutePosition position = line.nearest(Coordinate::of(station));
        if (position.offRouteKm > input.corridorKm) continue;
        const Timestamp arrival = arrivalAt(position.alongKm);
        if (!matcher.matchesArrivingAt(station, arrival)) continue;
        // Both realCost calls take the one-way offRouteKm, not the doubled detourKm; detourCost
        // passes 0 litres to leave the tank out.
        stops.push_back(
            {.station = &station,
             .alongKm = position.alongKm,
             .offRouteKm = position.offRouteKm,
             .detourKm = 2 * position.offRouteKm,
             .price = *price,
             .detourCost = realCost(*price, position.offRouteKm, 0, input.consumption),
             .realCost = realCost(*price, position.offRouteKm, input.tankLiters, input.consumption),
             .arrival = arrival});
    }
    std::ranges::stable_sort(stops, [](const RouteStop& a, const RouteStop& b) {
        return std::tie(a.realCost, a.alongKm) < std::tie(b.realCost, b.alongKm);
    });
    return stops;
}

}  // namespace daruvel
