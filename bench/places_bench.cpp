// One keystroke of the offline place search over the shipped gazetteer: the time the list
// waits for after each typed character. Arguments: the fragment, by index into `fragments`.

#include "places/place_index.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace daruvel {
namespace {

// The widest fragments (one letter, "st" with its two readings, a département) and typical
// ones.
constexpr std::array<std::string_view, 6> fragments{"s", "st", "saint e", "orleans", "44", "44000"};

const PlaceIndex& index()
{
    return PlaceIndex::bundled();
}

void BM_Keystroke(benchmark::State& state)
{
    const auto fragment = fragments[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(fragment));
    for (auto _ : state) benchmark::DoNotOptimize(index().suggestions(fragment, 10));
}
BENCHMARK(BM_Keystroke)->DenseRange(0, fragments.size() - 1)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(PlaceIndex(Gazetteer::bundled()));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace daruvel
