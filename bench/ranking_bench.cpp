// visibleStations over a full feed answer (2000 stations), against the plain oracle.
// Arguments: sort (0 price, 1 distance, 2 updated, 3 fullTank), then 1 when the user's
// position differs from the search centre.

#include "ranking/price_stats.hpp"
#include "ranking/visible_stations.hpp"
#include "support/geodesy.hpp"
#include "support/ranking_oracle.hpp"
#include "support/station_generator.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace daruvel {
namespace {

using namespace std::chrono;

const Coordinate center{48.8566, 2.3522};
// Stations are generated and ranked at this one instant, so price ages and opening hours do not
// depend on the day the benchmark runs.
const Timestamp now = sys_days{2025y / March / 12} + 11h;

const std::vector<Station>& stations()
{
    static const std::vector<Station> generated =
        testing::generateStations(2024, 2000, center, now);
    return generated;
}

// The first argument indexes allSortModes unchecked, so it must stay within the range that
// everySort registers.
RankingInput input(const benchmark::State& state, bool everyFilter)
{
    RankingInput result{stations(), {}, center, std::nullopt, 50, 6.5, now};
    result.filters.sort = allSortModes[static_cast<std::size_t>(state.range(0))];
    // Places the user 7.5 km from the centre at an azimuth of 60 degrees, so distances from the
    // user and from the centre differ.
    if (state.range(1) != 0) result.referenceLocation = testing::pointAt(center, 60, 7.5);
    // This branch leaves maxAgeDays and hideShortages at their defaults, while the other one lifts
    // both.
    if (everyFilter) {
        result.filters.maxPrice = 1.85;
        result.filters.only24h = true;
        result.filters.openNow = true;
        result.filters.roadType = RoadType::road;
        result.filters.requiredServices = {"Wifi"};
    } else {
        // Keep most stations, the hardest case for the sort.
        result.filters.maxAgeDays.reset();
        result.filters.hideShortages = false;
    }
    return result;
}

// Taking the function as a template argument puts visibleStations and the oracle through the same
// loop and input, so their times compare directly. Both must accept a RankingInput and return
// pointers to stations.
template <auto select>
void run(benchmark::State& state, bool everyFilter)
{
    const RankingInput ranking = input(state, everyFilter);
    std::size_t visible = 0;
    for (auto _ : state) {
        const std::vector<const Station*> result = select(ranking);
        visible = result.size();
        // Keeps the compiler from dropping a ranking whose order is never read.
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["visible"] = static_cast<double>(visible);
}

void VisibleStations(benchmark::State& state)
{
    run<visibleStations>(state, false);
}
void VisibleStationsEveryFilter(benchmark::State& state)
{
    run<visibleStations>(state, true);
}
void Oracle(benchmark::State& state)
{
    run<testing::oracleVisibleStations>(state, false);
}
void OracleEveryFilter(benchmark::State& state)
{
    run<testing::oracleVisibleStations>(state, true);
}

void Stats(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(stats(stations(), FuelType::gazole));
}

// Registers 4 sorts by 2 user positions, 8 runs in all; {3, 1} is fullTank with the user away from
// the centre. A further sort mode is measured only once the bound of 4 is raised.
void everySort(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"sort", "user"})->Unit(benchmark::kMicrosecond);
    for (std::int64_t sort = 0; sort < 4; ++sort) {
        for (std::int64_t user = 0; user < 2; ++user) benchmark->Args({sort, user});
    }
}

BENCHMARK(VisibleStations)->Apply(everySort);
BENCHMARK(VisibleStationsEveryFilter)->Apply(everySort);
BENCHMARK(Oracle)->Apply(everySort);
BENCHMARK(OracleEveryFilter)->Apply(everySort);
// Registered without everySort because Stats reads no arguments.
BENCHMARK(Stats)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace daruvel
