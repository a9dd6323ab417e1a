// The app's start. AppStart, on 2000 stations: the time from the process start to the first
// frame, and the resident memory once the first load shows on the map (its first 250 stations as
// markers, clustered at the start's zoom), against the emulator in-process serving a dense Paris
// (3000 stations within 8 km, so the 10 km start-up search around the device loads the 2000
// the feed allows). AppDemoStart: the same start with --demo, the app's own emulator over the
// generated France, to the first load drawn. Every iteration starts the app with
// --startup-report on fresh settings and data folders, as a first start: the user's own
// database would make the figures depend on what ran before. The map draws no tiles: a
// benchmark reaches no network. Needs a display: run it under xvfb-run, with
// LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software OpenGL. DARUVEL_BENCH_APP names another build of
// the app to start, so that two builds can be measured in turns.

#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "places/gazetteer.hpp"
#include "emulator/station_generator.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace daruvel {
namespace {

// One town, Paris with its twenty postal codes (the generator numbers at most 999 stations
// a postal code), and the device at its centre.
constexpr std::string_view parisTown =
    "Paris\t75001,75002,75003,75004,75005,75006,75007,75008,75009,75010,75011,75012,75013,"
    "75014,75015,75016,75116,75017,75018,75019,75020\t75\t48.85341\t2.34880\t2103778\n";
constexpr std::string_view devicePosition = "48.85341,2.34880";
constexpr std::int64_t generatedStations = 3000;

FeedEmulator& emulator()
{
    static const std::unique_ptr<FeedEmulator> running = [] {
        const Gazetteer paris = Gazetteer::parse(parisTown, "75\tParis\n").value();
        // The app judges the prices' age on the real clock.
        const GeneratorOptions generator{
            .stations = generatedStations,
            .seed = 7,
            .now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
        auto dataset = std::make_shared<const Dataset>(
            Dataset::fromJson(generateStations(generator, paris)).value());
        return std::move(FeedEmulator::start(std::move(dataset)).value());
    }();
    return *running;
}

// Runs the app on this feed (its options) to its report; the report, or why there is none.
nlohmann::json startApp(const std::vector<std::string>& feed,
                        const std::filesystem::path& directory, std::string& error)
{
    const auto report = directory / "report.json";
    const char* other = std::getenv("DARUVEL_BENCH_APP");
    std::vector<std::string> arguments = {other != nullptr ? other : DARUVEL_APP_PATH};
    arguments.insert(arguments.end(), feed.begin(), feed.end());
    arguments.insert(arguments.end(),
                     {"--position", std::string(devicePosition), "--config-dir", directory.string(),
                      "--data-dir", (directory / "data").string(), "--startup-report",
                      report.string()});
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        error = "cannot start " + arguments[0];
        return {};
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the app failed; is there a display?";
        return {};
    }
    std::ifstream in(report);
    return nlohmann::json::parse(in, nullptr, false);
}

// Starts the app once an iteration on this feed and reports its figures.
void measureStarts(benchmark::State& state, const std::vector<std::string>& feed)
{
    setenv("DARUVEL_TILE_SERVER", "", 1);
    const auto directory =
        std::filesystem::temp_directory_path() / ("daruvel-app-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        std::string error;
        const auto report = startApp(feed, directory, error);
        if (!error.empty() || !report.is_object()) {
            state.SkipWithError(error.empty() ? "no report" : error.c_str());
            break;
        }
        const auto firstFrameMs = report["first_frame_ms"].get<double>();
        state.SetIterationTime(firstFrameMs / 1000);
        state.counters["first_frame_ms"] = firstFrameMs;
        state.counters["first_frame_cpu_ms"] = report["first_frame_cpu_ms"].get<double>();
        state.counters["settled_ms"] = report["settled_ms"].get<double>();
        state.counters["settled_cpu_ms"] = report["settled_cpu_ms"].get<double>();
        state.counters["stations"] = report["stations"].get<double>();
        state.counters["markers"] = report["markers"].get<double>();
        state.counters["rss_mb"] = report["rss_kb"].get<double>() / 1024;
        state.counters["hwm_mb"] = report["hwm_kb"].get<double>() / 1024;
        state.counters["anon_mb"] = report["anon_kb"].get<double>() / 1024;
    }
    std::filesystem::remove_all(directory);
}

void AppStart(benchmark::State& state)
{
    measureStarts(state, {"--feed-url", emulator().recordsUrl()});
}

void AppDemoStart(benchmark::State& state)
{
    measureStarts(state, {"--demo"});
}

BENCHMARK(AppStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AppDemoStart)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace daruvel
