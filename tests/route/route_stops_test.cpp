#include "route/route_stops.hpp"

#include "feed/horaires_parser.hpp"

#include "support/geodesy.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace daruvel {
namespace {

using namespace std::chrono;
using testing::pointAt;

const Coordinate start{47.0, 2.0};

// 100 km along the geodesic leaving due east, a point a kilometre, in two hours.
Route eastbound()
{
    Route route{.line = {}, .lengthKm = 100, .duration = hours(2), .straightLine = false};
    for (int km = 0; km <= 100; ++km) route.line.push_back(pointAt(start, 90, km));
    return route;
}
const Route route = eastbound();
// A Monday, 10:00 in Paris.
const Timestamp departure = sys_days{2026y / December / 14} + 9h;

// A station `offKm` north of the road, `alongKm` from the start.
Station station(std::int64_t id, double alongKm, double offKm, double price)
{
    const Coordinate position = pointAt(pointAt(start, 90, alongKm), 0, offKm);
    Station s;
    s.id = id;
    s.latitude = position.latitude;
    s.longitude = position.longitude;
    s.prices.set({FuelType::gazole, price, departure - hours(1)});
    return s;
}

RouteRankingInput inputFor(std::span<const Station> stations)
{
    return {.stations = stations,
            .filters = {},
            .corridorKm = 5,
            .tankLiters = 50,
            .consumption = 6.5,
            .departure = departure};
}

std::vector<std::int64_t> ids(const std::vector<RouteStop>& stops)
{
    std::vector<std::int64_t> result;
    for (const RouteStop& stop : stops) result.push_back(stop.station->id);
    return result;
}

TEST(RouteStops, CostTheDetourThereAndBackAtTheStationsPrice)
{
    const std::vector<Station> stations{station(1, 40, 5, 1.80)};
    const auto stops = routeStops(route, inputFor(stations));
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NEAR(stops[0].alongKm, 40, 0.05);
    EXPECT_NEAR(stops[0].offRouteKm, 5, 0.01);
    EXPECT_NEAR(stops[0].detourKm, 10, 0.02);
    // 10 km at 6.5 L/100 km is 0.65 L, at 1.80 €: 1.17 €; a full tank 90 €.
    EXPECT_NEAR(stops[0].detourCost, 1.17, 0.005);
    EXPECT_NEAR(stops[0].realCost, 91.17, 0.005);
    EXPECT_EQ(stops[0].realCost, stops[0].detourCost + 50 * 1.80);
    EXPECT_NEAR(duration<double>(stops[0].arrival - departure).count(), 0.4 * 7200, 5);
}

TEST(RouteStops, RankByRealCostThenByPlaceOnTheRoad)
{
    const std::vector<Station> stations{
        station(1, 50, 4.9, 1.78),  // cheaper pump, but the detour eats it: 90.13 €
        station(2, 80, 0, 1.79),    // 89.50 €
        station(3, 20, 0, 1.79),    // the same, reached earlier
        station(4, 60, 6, 1.50),    // outside the corridor
        station(5, 10, 0, 1.85),
    };
    EXPECT_EQ(ids(routeStops(route, inputFor(stations))), (std::vector<std::int64_t>{3, 2, 1, 5}));
}

TEST(RouteStops, UseTheUsualFiltersWithOpeningHoursAtTheTimeOfPassing)
{
    // Open on Mondays from 11:00: closed at departure (10:00) and when the road passes the
    // first station (10:12), open when it passes the second (11:36).
    const auto elevenOclock = parseHoraires(
        R"({"@automate-24-24": "", "jour": [{"@id": "1", "@nom": "Lundi", "@ferme": "",)"
        R"( "horaire": {"@ouverture": "11.00", "@fermeture": "19.00"}}]})");
    ASSERT_TRUE(elevenOclock);
    std::vector<Station> stations{station(1, 10, 0, 1.70), station(2, 80, 0, 1.70),
                                  station(3, 50, 0, 1.60)};
    stations[0].schedule = stations[1].schedule = elevenOclock;
    stations[2].temporaryShortages.insert(FuelType::gazole);

    RouteRankingInput input = inputFor(stations);
    input.filters.openNow = true;
    EXPECT_EQ(ids(routeStops(route, input)), (std::vector<std::int64_t>{2}));
    input.filters.hideShortages = false;
    EXPECT_EQ(ids(routeStops(route, input)), (std::vector<std::int64_t>{3, 2}));
}

}  // namespace
}  // namespace daruvel
