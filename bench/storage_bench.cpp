// The local database: storing one full load, reading one station's 90 days, and importing a
// generated year of the ministry's history with the CLI (speed, peak memory, file size).

#include "emulator/history_file_generator.hpp"
#include "storage/history_import.hpp"
#include "storage/station_database.hpp"
#include "support/station_generator.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

namespace daruvel {
namespace {

using namespace std::chrono;

const Coordinate center{48.8566, 2.3522};
const Timestamp now = sys_days{2025y / March / 12} + 11h;
constexpr double anywhere = 20100;  // km

// A fresh folder under /tmp, removed with its contents.
class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "daruvel-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// This thread's CPU time: on a loaded machine the wall clock is the scheduler's.
double threadCpuMs()
{
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// One search's answer stored, a tenth of its prices newer than the load before, as a refresh
// some minutes later finds them.
void StoreLoad(benchmark::State& state)
{
    Folder folder;
    StationDatabase database(folder.path());
    std::vector<Station> stations = testing::generateStations(2024, 2000, center, now);
    database.storeLoad(stations, now);
    int round = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        ++round;
        for (std::size_t i = static_cast<std::size_t>(round) % 10; i < stations.size(); i += 10) {
            for (FuelType fuel : allFuelTypes) {
                if (auto price = stations[i].prices[fuel]) {
                    price->updatedAt = now + minutes(round);
                    stations[i].prices.set(*price);
                }
            }
        }
        const auto start = steady_clock::now();
        const double cpuStart = threadCpuMs();
        database.storeLoad(stations, now + minutes(round));
        cpuMs += threadCpuMs() - cpuStart;
        state.SetIterationTime(duration<double>(steady_clock::now() - start).count());
    }
    state.counters["stations"] = static_cast<double>(stations.size());
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
}
BENCHMARK(StoreLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// One station's diesel over 90 days, in a database of 2000 stations with 90 days each.
void ReadNinetyDays(benchmark::State& state)
{
    Folder folder;
    const HistoryFileOptions options{.stations = 2000, .firstDay = sys_days{2025y / January / 1},
                                     .days = 90, .seed = 11};
    const auto file = folder.path() / "history.xml";
    {
        std::ofstream out(file, std::ios::binary);
        writeHistoryFile(options, out);
    }
    StationDatabase database(folder.path());
    importHistory(database, file, now);
    std::vector<std::int64_t> ids;
    for (const StoredStation& stored : database.stationsNear(center, anywhere))
        ids.push_back(stored.station.id);
    const Timestamp from = options.firstDay + days(options.days) - days(90);

    std::size_t next = 0;
    std::size_t points = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        const double cpuStart = threadCpuMs();
        const auto series = database.priceSeries(ids[next++ % ids.size()], FuelType::gazole, from);
        cpuMs += threadCpuMs() - cpuStart;
        points += series.size();
        benchmark::DoNotOptimize(series.data());
    }
    state.counters["cpu_us"] = cpuMs * 1000 / static_cast<double>(state.iterations());
    state.counters["points"] =
        static_cast<double>(points) / static_cast<double>(state.iterations());
}
BENCHMARK(ReadNinetyDays)->Unit(benchmark::kMicrosecond);

struct ChildUsage {
    long peakBytes = 0;
    double cpuSeconds = 0;
};

// Runs daruvel-cli to its end; its peak resident memory and CPU time.
ChildUsage runCli(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(DARUVEL_CLI_PATH));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, DARUVEL_CLI_PATH, nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("posix_spawn failed");
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("daruvel-cli history import failed");
    }
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return {usage.ru_maxrss * 1024L, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// `daruvel-cli history import` of a generated year into an empty database. The generator
// changes each price about every other day, more often than stations really do, so the
// sizes are an upper bound.
void ImportYear(benchmark::State& state)
{
    constexpr std::int64_t stations = 500;
    constexpr double countryStations = 9900;
    Folder folder;
    const auto file = folder.path() / "PrixCarburants_annuel_2025.xml";
    {
        std::ofstream out(file, std::ios::binary);
        writeHistoryFile({.stations = stations, .firstDay = sys_days{2025y / January / 1},
                          .days = 365, .seed = 5},
                         out);
    }
    const double fileBytes = static_cast<double>(std::filesystem::file_size(file));
    long peak = 0;
    double cpuSeconds = 0;
    double databaseBytes = 0;
    for (auto _ : state) {
        const auto data = folder.path() / "data";
        std::filesystem::remove_all(data);
        const auto start = steady_clock::now();
        const ChildUsage usage =
            runCli({"-q", "--config-dir", (folder.path() / "config").string(), "history",
                    "--data-dir", data.string(), "import", file.string()});
        state.SetIterationTime(duration<double>(steady_clock::now() - start).count());
        peak = std::max(peak, usage.peakBytes);
        cpuSeconds += usage.cpuSeconds;
        databaseBytes =
            static_cast<double>(std::filesystem::file_size(data / StationDatabase::fileName));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(fileBytes) * state.iterations());
    state.counters["file_mb"] = fileBytes / 1e6;
    state.counters["cpu_MBps"] =
        fileBytes / 1e6 * static_cast<double>(state.iterations()) / cpuSeconds;
    state.counters["hwm_mb"] = static_cast<double>(peak) / 1e6;
    state.counters["database_mb"] = databaseBytes / 1e6;
    state.counters["country_year_database_mb"] =
        databaseBytes / 1e6 * countryStations / static_cast<double>(stations);
}
BENCHMARK(ImportYear)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace daruvel
