// daruvel-feed-emulator: the open-data portal's records endpoint on a loopback port.
#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "emulator/station_generator.hpp"
#include "emulator/timeline.hpp"
#include "model/internet_date_time.hpp"
#include "model/parse_whole.hpp"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

using namespace daruvel;

// Doubles as a signal: parseArguments returns this exact text as its error for --help, and main
// compares the error with it to print it on stdout and exit 0. An unknown option gets the same
// text after a message, so it no longer compares equal and goes to stderr with status 2.
constexpr std::string_view usage = R"(usage: daruvel-feed-emulator [options]

Besides the records endpoint, generated history files in the ministry's form are served at
/opendata/jour/YYYYMMDD (a day) and /opendata/annee/YYYY (a year), and the fuel stations of
OpenStreetMap as the Overpass API gives them at /api/interpreter.

Data (a generated France unless --dataset is given):
  --dataset FILE        serve the records of FILE, a JSON array as the portal returns them
  --timeline FILE       serve records that change over time: FILE is a JSON array of
                          {"from": DATE, "records": [...]}, each served from its date on
  --generate            generate the records (the default)
  --stations N          number of generated stations (10000)
  --seed S              generator seed (1); the same seed gives the same records
  --now DATE            update dates lie before DATE, e.g. 2026-12-15T08:00:00+00:00 (now);
                        with --timeline, the instant served (else the clock at each request)

Server:
  --host ADDRESS        loopback address to listen on (127.0.0.1)
  --port P              port, 0 for any free one (0); the bound port is the first line printed
  --latency-ms MS       delay before every answer (0)
  --log FILE            append one JSON line per request
  --fault RULE          inject a fault, repeatable; RULE is comma-separated items:
                          match:  offset=N  where=TEXT (contained in the where text)
                          action: status=CODE | stall[=MS] | drip[=MS] | close | reset
                                  | truncate | malformed | mistyped | huge[=BYTES]
                                  | total=N | empty | repeat
                          count:  times=K (first K matches; default every match)
                        e.g. --fault 'offset=300,status=503,times=2'
  --overpass-at-capacity  /api/interpreter turns every request away (429, Overpass's page)
)";

// The options that take the next argument as their value. Each one needs a branch in
// parseArguments too: an option listed here without a branch would be accepted and its value
// dropped. The flags without a value are handled before this list is consulted.
constexpr std::array<std::string_view, 10> valueOptions = {
    "--dataset", "--timeline", "--stations", "--seed", "--now",
    "--host",    "--port",     "--latency-ms", "--log", "--fault"};

// What the command line asked for. The now here is set only when --now was given, which is how
// main tells a fixed instant from a running clock; generator.now has a value either way.
struct Arguments {
    std::optional<std::string> datasetFile;
    std::optional<std::string> timelineFile;
    std::optional<Timestamp> now;
    GeneratorOptions generator;
    FeedEmulatorOptions server;
};

// Fails with a message for stderr.
Expected<Arguments, std::string> parseArguments(int argc, char** argv)
{
    Arguments arguments;
    // The start time in whole seconds, read once, stands unless --now replaces it.
    arguments.generator.now =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Accepted and otherwise ignored: generating is what happens without a file, and this flag
        // does not override --dataset or --timeline.
        if (option == "--generate") continue;
        if (option == "--overpass-at-capacity") {
            arguments.server.overpassAtCapacity = true;
            continue;
        }
        // Arguments are read left to right, so a mistake before --help is reported instead of the
        // help.
        if (option == "--help" || option == "-h") return std::string(usage);
        if (std::find(valueOptions.begin(), valueOptions.end(), option) == valueOptions.end())
            return "unknown option " + std::string(option) + "\n\n" + std::string(usage);
        // Checked before the index moves on, so argv is not read past its last argument. The next
        // argument is the value whatever it looks like: "--log --seed" logs to a file named
        // --seed.
        if (i + 1 == argc) return "missing value after " + std::string(option);
        const std::string_view value = argv[++i];
        const auto bad = "bad value for " + std::string(option) + ": " + std::string(value);

        if (option == "--dataset") {
            arguments.datasetFile = value;
        } else if (option == "--timeline") {
            arguments.timelineFile = value;
        } else if (option == "--stations") {
            // Parsed as a signed number, then checked for sign; 0 is accepted.
            const auto n = parseWhole<std::int64_t>(value);
            if (!n || *n < 0) return bad;
            arguments.generator.stations = *n;
        } else if (option == "--seed") {
            const auto seed = parseWhole<std::uint64_t>(value);
            if (!seed) return bad;
            arguments.generator.seed = *seed;
        } else if (option == "--now") {
            const auto now = parseInternetDateTime(value);
            if (!now) return bad;
            // The generator gets whole seconds, while arguments.now keeps the instant as parsed.
            arguments.generator.now = std::chrono::floor<std::chrono::seconds>(*now);
            arguments.now = *now;
        } else if (option == "--host") {
            arguments.server.host = value;
        } else if (option == "--port") {
            const auto port = parseWhole<std::uint16_t>(value);
            if (!port) return bad;
            arguments.server.port = *port;
        } else if (option == "--latency-ms") {
            const auto ms = parseWhole<std::int64_t>(value);
            if (!ms || *ms < 0) return bad;
            arguments.server.latency = std::chrono::milliseconds(*ms);
        } else if (option == "--log") {
            arguments.server.logFile = std::filesystem::path(value);
        } else if (option == "--fault") {
            auto rule = parseFaultRule(value);
            if (!rule) return rule.error() + " in --fault " + std::string(value);
            // Rules add up in command-line order, whereas repeating a single-value option keeps
            // the last value.
            arguments.server.faults.push_back(std::move(rule).value());
        }
    }
    // Tested after the loop so that the order of the two options does not matter.
    if (arguments.datasetFile && arguments.timelineFile)
        return std::string("--dataset and --timeline cannot be used together");
    return arguments;
}

// The bytes of the file unchanged, or nullopt when it cannot be opened. An empty file gives an
// empty string, which is left to the JSON parsing to judge.
std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The records to serve: the timeline file, the dataset file or the generated France.
Expected<Timeline, std::string> loadTimeline(const Arguments& arguments)
{
    const auto& file = arguments.timelineFile ? arguments.timelineFile : arguments.datasetFile;
    // Generated records are JSON text too and pass through the same Dataset::fromJson as a file's.
    const auto json = file ? readFile(*file) : generateStations(arguments.generator);
    if (!json) return "cannot read " + *file;
    if (arguments.timelineFile) return Timeline::fromJson(*json);
    auto dataset = Dataset::fromJson(*json);
    if (!dataset) return std::move(dataset).error();
    // A single dataset is wrapped in a Timeline, so the server is given one type whatever the
    // source.
    return Timeline(std::make_shared<const Dataset>(std::move(dataset).value()));
}

}  // namespace

// Exit status 2 means bad arguments, 1 that the data could not be loaded or the server not
// started, and 0 help or a stop by signal.
int main(int argc, char** argv)
{
    auto arguments = parseArguments(argc, argv);
    if (!arguments) {
        if (arguments.error() == usage) {
            std::cout << usage;
            return 0;
        }
        std::cerr << "daruvel-feed-emulator: " << arguments.error() << '\n';
        return 2;
    }

    auto timeline = loadTimeline(*arguments);
    if (!timeline) {
        std::cerr << "daruvel-feed-emulator: " << timeline.error() << '\n';
        return 1;
    }
    if (arguments->timelineFile && arguments->now) {
        // The lambda holds its own copy of the instant, so each call returns the same time.
        // Without --timeline, --now reaches only the generator.
        arguments->server.clock = [now = *arguments->now] { return now; };
    }

    // The signals are awaited below; blocking them first keeps them off the server's threads.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it must be set before FeedEmulator::start. A signal that
    // arrives before sigwait stays pending instead of killing the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    auto emulator = FeedEmulator::start(std::make_shared<const Timeline>(std::move(timeline).value()),
                                        arguments->server);
    if (!emulator) {
        std::cerr << "daruvel-feed-emulator: " << emulator.error() << '\n';
        return 1;
    }
    // Flushed because output to a pipe is buffered and main now blocks: a script that started the
    // program with port 0 would otherwise wait for the port number.
    std::cout << (*emulator)->port() << '\n' << (*emulator)->recordsUrl() << '\n' << std::flush;

    int received = 0;
    // Sleeps until SIGINT or SIGTERM; which one came makes no difference, as both lead to the same
    // stop.
    sigwait(&signals, &received);
    (*emulator)->stop();
    return 0;
}
