// A search end to end: fetchStations of a 2000-record query against the emulator over
// loopback, 50 ms of latency a request. The lower bound is two round trips: the first page,
// then every other page at once. A client fetching the pages one after another runs alongside
// for contrast. Argument: 1 for a new client each query (cold connections), 0 for one client.

#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "emulator/station_generator.hpp"
#include "feed/feed_limits.hpp"
#include "feed/feed_query.hpp"
#include "feed/fuel_api.hpp"
#include "feed/feed_record.hpp"
#include "net/curl_transport.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace daruvel {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

// The emulator's delay and the bound in report() both come from this one value, so changing it
// moves the two together.
constexpr milliseconds latency{50};
const StationQuery search{{48.8566, 2.3522}, 100};

// The function-local static starts the emulator on the first call and keeps it until the process
// exits, so both benchmarks query one server. The seed and the generator's clock are fixed, which
// gives each run the same stations to serve. A failed start or dataset throws from value().
FeedEmulator& emulator()
{
    static const std::unique_ptr<FeedEmulator> running = [] {
        GeneratorOptions generator;
        generator.seed = 2024;
        generator.now = sys_days{2025y / March / 12} + 11h;
        auto dataset =
            std::make_shared<const Dataset>(Dataset::fromJson(generateStations(generator)).value());
        FeedEmulatorOptions options;
        options.latency = latency;
        return std::move(FeedEmulator::start(std::move(dataset), options).value());
    }();
    return *running;
}

// Starts the emulator if it isn't running yet. Both benchmarks call this before their loop, so
// generating the dataset stays out of the timings.
FeedConfiguration configuration()
{
    FeedConfiguration result;
    result.baseUrl = emulator().recordsUrl();
    return result;
}

// Adds up over a benchmark's whole run; report() divides by the iterations to get figures per
// query.
struct Traffic final : FeedObserver {
    std::int64_t requests = 0;
    std::int64_t bytes = 0;
    std::int64_t connections = 0;

    void requestStarted() override { ++requests; }
    void requestFinished(std::int64_t bytesReceived, int connectionsOpened) override
    {
        bytes += bytesReceived;
        connections += connectionsOpened;
    }
};

// CPU time of the whole process, client and emulator threads together.
double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Takes seconds, CPU time and traffic as totals over the run and divides them by the iterations;
// the station count is the last query's and is reported as is. With 50 ms of latency the bound is
// 0.1 s, so a mean query of 0.13 s gives a ratio of 1.3.
void report(benchmark::State& state, const Traffic& traffic, double seconds, double cpuSeconds,
            std::size_t stations)
{
    const auto queries = static_cast<double>(state.iterations());
    state.counters["process_cpu_ms"] = cpuSeconds / queries * 1e3;
    const double bound = duration<double>(2 * latency).count();
    state.counters["stations"] = static_cast<double>(stations);
    state.counters["bound_ms"] = bound * 1e3;
    state.counters["ratio_to_bound"] = seconds / queries / bound;
    state.counters["requests"] = static_cast<double>(traffic.requests) / queries;
    state.counters["connections"] = static_cast<double>(traffic.connections) / queries;
    state.counters["bytes"] = static_cast<double>(traffic.bytes) / queries;
}

void FetchStations(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    auto client = FuelAPI::create(configuration()).value();
    Traffic traffic;
    double seconds = 0;
    double cpuSeconds = 0;
    std::size_t stations = 0;
    for (auto _ : state) {
        // Replaced before the clock starts, so building the client is not part of the figure.
        if (cold) client = FuelAPI::create(configuration()).value();
        const auto start = Clock::now();
        const double startCpu = processSeconds();
        // A default stop_token has no stop source behind it, so nothing can cancel the query.
        const auto result = client->fetchStations(search, std::stop_token{}, &traffic);
        // Wall time is taken before the CPU time is read again, which keeps that closing system
        // call out of it.
        const double elapsed = duration<double>(Clock::now() - start).count();
        cpuSeconds += processSeconds() - startCpu;
        if (!result) {
            state.SkipWithError("fetchStations failed");
            // Leaves before report(), so a failed run adds no counters.
            return;
        }
        stations = result->size();
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    report(state, traffic, seconds, cpuSeconds, stations);
}

// The same pages, each requested only once the one before it has arrived.
void SequentialPages(benchmark::State& state)
{
    CurlTransport transport(configuration().transport);
    const auto query = radiusQuery(search).value();
    Traffic traffic;
    double seconds = 0;
    double cpuSeconds = 0;
    std::size_t stations = 0;
    for (auto _ : state) {
        const auto session = transport.openSession();
        const auto start = Clock::now();
        const double startCpu = processSeconds();
        stations = 0;
        // One page to begin with, so the first request is made whatever the total is. Its answer
        // then sets the real limit: a total of 250 gives offsets 0, 100 and 200, and a total of 0
        // ends the loop after one request.
        std::int64_t limit = feedPageSize;
        for (std::int64_t offset = 0; offset < limit; offset += feedPageSize) {
            session->start(pageUrl(configuration().baseUrl, query, offset));
            // FuelAPI is bypassed here, so the loop feeds the observer by hand to fill the same
            // counters.
            traffic.requestStarted();
            const auto finished = session->wait(std::nullopt);
            // No result, an outcome other than a response, and a status other than 200 all end in
            // the same error below.
            const auto* response =
                finished ? std::get_if<HttpResponse>(&finished->outcome) : nullptr;
            if (response == nullptr || response->status != 200) {
                state.SkipWithError("page request failed");
                return;
            }
            traffic.requestFinished(finished->bytesReceived, finished->connectionsOpened);
            // Decoding happens inside the timed span, since the next request depends on the total
            // it yields.
            const auto page = decodeStationPage(response->body, feedPageSize).value();
            limit = std::min(feedMaxResults, page.total_count);
            stations += page.stations.size();
        }
        const double elapsed = duration<double>(Clock::now() - start).count();
        cpuSeconds += processSeconds() - startCpu;
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    report(state, traffic, seconds, cpuSeconds, stations);
}

// UseManualTime makes the library use the SetIterationTime values, leaving the client's
// construction out.
BENCHMARK(FetchStations)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SequentialPages)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace daruvel
