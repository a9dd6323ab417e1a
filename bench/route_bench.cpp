// The work of one trip besides the network: the corridor queries of a Paris–Lyon road and
// the ranking of 2000 stations along it. The road is the emulator's stand-in (465 km), cut
// to a point every 100 m or so as a routing service draws it; the stations are the tests'
// generated ones, moved to random places up to 8 km off the road (about 60 % within the
// 5 km corridor). CPU time is the figure: the target is under 20 ms for both.

#include "emulator/stand_in_route.hpp"
#include "route/corridor_query.hpp"
#include "route/route_stops.hpp"
#include "route/routing_request.hpp"
#include "support/geodesy.hpp"
#include "support/station_generator.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace daruvel {
namespace {

using namespace std::chrono;

const Timestamp departure = sys_days{2025y / March / 12} + 8h;

Route parisLyon()
{
    const auto answer =
        standInRoute(*QueryParameters::decode("start=2.3522,48.8566&end=4.8357,45.7640"));
    Route route = decodeRouteAnswer(200, answer.value()).value();
    std::vector<Coordinate> dense{route.line.front()};
    for (std::size_t i = 1; i < route.line.size(); ++i) {
        const Coordinate from = route.line[i - 1];
        const Coordinate to = route.line[i];
        for (int step = 1; step <= 20; ++step) {
            const double f = step / 20.0;
            dense.push_back({from.latitude + f * (to.latitude - from.latitude),
                             from.longitude + f * (to.longitude - from.longitude)});
        }
    }
    route.line = std::move(dense);
    return route;
}

const Route& route()
{
    static const Route made = parisLyon();
    return made;
}

const std::vector<Station>& stations()
{
    static const std::vector<Station> placed = [] {
        std::vector<Station> generated =
            testing::generateStations(2024, 2000, route().line.front(), departure);
        std::mt19937 random(5);
        std::uniform_int_distribution<std::size_t> vertex(0, route().line.size() - 1);
        std::uniform_real_distribution<double> azimuth(0, 360);
        std::uniform_real_distribution<double> km(0, 8);
        for (Station& station : generated) {
            const Coordinate at =
                testing::pointAt(route().line[vertex(random)], azimuth(random), km(random));
            station.latitude = at.latitude;
            station.longitude = at.longitude;
        }
        return generated;
    }();
    return placed;
}

RouteRankingInput input()
{
    RouteRankingInput result{.stations = stations(),
                             .filters = {},
                             .corridorKm = 5,
                             .tankLiters = 50,
                             .consumption = 6.5,
                             .departure = departure};
    result.filters.maxAgeDays.reset();
    result.filters.hideShortages = false;
    return result;
}

void CorridorQueries(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto queries = corridorQueries(route().line, 5);
        bytes = 0;
        for (const FeedQuery& query : *queries) bytes += query.where.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["points"] = static_cast<double>(route().line.size());
    state.counters["route_km"] = route().lengthKm;
    state.counters["where_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(CorridorQueries)->Unit(benchmark::kMillisecond);

void RouteStops(benchmark::State& state)
{
    RouteRankingInput in = input();
    in.filters.openNow = state.range(0) != 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        const auto stops = routeStops(route(), in);
        kept = stops.size();
        benchmark::DoNotOptimize(stops.data());
    }
    state.counters["stations"] = static_cast<double>(stations().size());
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(RouteStops)->ArgName("openNow")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace daruvel
