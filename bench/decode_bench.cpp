// Decoding a full feed answer (20 pages of 100 generated records, as the emulator serves
// them) into stations, against simdjson's bare DOM parse of the same bytes. Decode times
// both in turns within each iteration, so the ratio holds whatever the machine's load.

#include "emulator/dataset.hpp"
#include "feed/feed_limits.hpp"
#include "feed/feed_record.hpp"
#include "emulator/station_generator.hpp"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <numeric>
#include <ranges>
#include <string>
#include <vector>

namespace daruvel {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

constexpr std::int64_t pageCount = 20;

std::vector<std::string> makePages()
{
    GeneratorOptions generator;
    generator.stations = pageCount * feedPageSize;
    generator.seed = 2024;
    generator.now = sys_days{2025y / March / 12} + 11h;
    const Dataset dataset = Dataset::fromJson(generateStations(generator)).value();

    RecordsQuery query;
    auto keys = std::views::split(feedFields, ',') |
                std::views::transform([](auto key) { return std::string(key.begin(), key.end()); });
    query.select.emplace(keys.begin(), keys.end());
    query.limit = feedPageSize;
    std::vector<std::string> pages;
    for (std::int64_t page = 0; page < pageCount; ++page) {
        query.offset = page * feedPageSize;
        pages.push_back(dataset.answer(query));
    }
    return pages;
}

const std::vector<std::string>& pages()
{
    static const std::vector<std::string> answered = makePages();
    return answered;
}

std::int64_t pageBytes()
{
    return std::transform_reduce(
        pages().begin(), pages().end(), std::int64_t{0}, std::plus<>{},
        [](const std::string& page) { return static_cast<std::int64_t>(page.size()); });
}

// What the feed client does with each page it receives; the stations outlive the decoding.
std::vector<Station> decodeAll()
{
    std::vector<Station> stations;
    stations.reserve(static_cast<std::size_t>(pageCount * feedPageSize));
    for (const std::string& page : pages()) {
        auto decoded = decodeStationPage(page, feedPageSize).value();
        std::move(decoded.stations.begin(), decoded.stations.end(), std::back_inserter(stations));
    }
    return stations;
}

void parseAll(simdjson::dom::parser& parser)
{
    for (const std::string& page : pages()) {
        simdjson::dom::element root;
        if (parser.parse(page).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
    }
}

double secondsSince(Clock::time_point start)
{
    return duration<double>(Clock::now() - start).count();
}

void BareParse(benchmark::State& state)
{
    simdjson::dom::parser parser;
    for (auto _ : state) parseAll(parser);
    state.SetBytesProcessed(state.iterations() * pageBytes());
}

// Reports the decode time; the bare parse runs alongside, for the ratio.
void Decode(benchmark::State& state)
{
    simdjson::dom::parser parser;
    double decodeSeconds = 0;
    double parseSeconds = 0;
    std::size_t stations = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        parseAll(parser);
        parseSeconds += secondsSince(start);

        start = Clock::now();
        const std::vector<Station> decoded = decodeAll();
        const double elapsed = secondsSince(start);
        decodeSeconds += elapsed;
        state.SetIterationTime(elapsed);
        stations = decoded.size();
    }
    state.SetBytesProcessed(state.iterations() * pageBytes());
    state.counters["stations"] = static_cast<double>(stations);
    state.counters["parse_MBps"] =
        static_cast<double>(state.iterations() * pageBytes()) / parseSeconds / 1e6;
    state.counters["ratio_to_parse"] = decodeSeconds / parseSeconds;
}

BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(Decode)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace daruvel
