// The offline place search over the shipped gazetteer: the time the list waits for after each
// typed character. Keystroke replays every prefix of a set of typical searches, as a user
// types them (its time is that of the whole replay), and reports percentiles of the single
// queries: wall time, and the thread's CPU time, which a loaded machine does not inflate.

#include "places/place_index.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <numeric>
#include <string_view>
#include <vector>

namespace daruvel {
namespace {

// Names with their usual shortenings and accents left out, postal codes, a département.
constexpr std::array<std::string_view, 12> searches{
    "saint etienne", "st malo",  "orleans",          "marseille", "44000",      "bordeaux",
    "la rochelle",   "aix en p", "clermont ferrand", "2a",        "villeneuve", "lyon 3"};

constexpr std::size_t limit = 10;

const PlaceIndex& index()
{
    return PlaceIndex::bundled();
}

std::vector<std::string_view> keystrokes()
{
    std::vector<std::string_view> typed;
    for (std::string_view search : searches) {
        for (std::size_t length = 1; length <= search.size(); ++length)
            typed.push_back(search.substr(0, length));
    }
    return typed;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double percentile(std::vector<double> samples, double fraction)
{
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank),
                     samples.end());
    return samples[rank];
}

void Keystroke(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string_view> typed = keystrokes();
    index();  // loaded before timing
    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state) {
        double elapsed = 0;
        for (std::string_view fragment : typed) {
            const auto start = Clock::now();
            const double startCpu = threadSeconds();
            benchmark::DoNotOptimize(index().suggestions(fragment, limit));
            cpu.push_back(threadSeconds() - startCpu);
            wall.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            elapsed += wall.back();
        }
        state.SetIterationTime(elapsed);
    }
    state.counters["keystrokes"] = static_cast<double>(typed.size());
    state.counters["mean_us"] =
        std::accumulate(wall.begin(), wall.end(), 0.0) / static_cast<double>(wall.size()) * 1e6;
    state.counters["p50_us"] = percentile(wall, 0.50) * 1e6;
    state.counters["p99_us"] = percentile(wall, 0.99) * 1e6;
    state.counters["max_us"] = *std::max_element(wall.begin(), wall.end()) * 1e6;
    state.counters["cpu_p99_us"] = percentile(cpu, 0.99) * 1e6;
}
BENCHMARK(Keystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

void Load(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(PlaceIndex(Gazetteer::bundled()));
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace daruvel
