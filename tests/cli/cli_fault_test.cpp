// daruvel-cli against a misbehaving feed: every fault ends, in time, in the French message or
// in the stations the client is meant to make of it.

#include "cli_process.hpp"
#include "emulator/dataset.hpp"
#include "emulator/fault_rule.hpp"
#include "emulator/feed_emulator.hpp"
#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace daruvel {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Stations 1…150 at the search centre: two pages.
std::shared_ptr<const Dataset> twoPages()
{
    json records = json::array();
    for (int id = 1; id <= 150; ++id)
        records.push_back(
            {{"id", id}, {"geom", {{"lon", -1.5536}, {"lat", 47.2184}}}, {"gazole_prix", 1.7}});
    return std::make_shared<const Dataset>(Dataset::fromJson(records.dump()).value());
}

const std::string lost =
    "La connexion au serveur des prix a été interrompue. Réessayez dans un instant.\n";
const std::string unreadable = "Réponse illisible du serveur des prix";

std::string badStatus(int status)
{
    return "Le serveur des prix a répondu avec une erreur (" + std::to_string(status) +
           "). Réessayez dans un instant.\n";
}

struct Case {
    std::string fault;
    int exitCode;
    std::string errorStart;               // on failure, the start of stderr
    std::optional<std::size_t> stations;  // on success
};

// One table, run all at once: each failure costs the client its 2.4 s of retry pauses. A stall
// meets a one-second timeout; every other answer gets time enough on a loaded machine.
TEST(CliFaultTest, EveryFaultEndsInTheMessageOrTheStationsItShould)
{
    const std::vector<Case> cases{
        {"status=400", 1, badStatus(400), {}},
        {"status=404", 1, badStatus(404), {}},
        {"status=429", 1, badStatus(429), {}},
        {"status=500", 1, badStatus(500), {}},
        {"status=502", 1, badStatus(502), {}},
        {"status=503", 1, badStatus(503), {}},
        {"stall=4000", 1, "Le serveur des prix ne répond pas. Réessayez dans un instant.\n", {}},
        {"close", 1, lost, {}},
        {"reset", 1, lost, {}},
        {"truncate", 1, unreadable, {}},
        {"malformed", 1, unreadable, {}},
        {"mistyped", 1, unreadable, {}},
        {"huge", 0, "", 150},
        {"total=5000", 0, "", 150},
        {"total=50", 0, "", 100},
        {"offset=100,repeat", 0, "", 100},
        {"empty", 0, "", 0},
    };
    std::vector<std::unique_ptr<FeedEmulator>> feeds;
    std::vector<std::unique_ptr<test::CliProcess>> runs;
    // Each run its own empty database: no stored station stands in for a failed feed.
    testing::TemporaryDirectory data;
    for (const Case& c : cases) {
        FeedEmulatorOptions options;
        options.faults.push_back(parseFaultRule(c.fault).value());
        feeds.push_back(FeedEmulator::start(twoPages(), options).value());
        runs.push_back(std::make_unique<test::CliProcess>(std::vector<std::string>{
            "search", "--feed-url", feeds.back()->recordsUrl(), "--timeout",
            c.fault.starts_with("stall") ? "1" : "5", "--at", "47.2184,-1.5536", "--any-age",
            "--json", "--config-dir", ::testing::TempDir() + "daruvel-cli-faults", "--data-dir",
            (data.path() / std::to_string(runs.size())).string()}));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.fault);
        // Three attempts, each ended by the timeout at worst, and 2.4 s of pauses; far more is
        // a hang.
        const test::Outcome outcome = runs[i]->finish(60s);
        ASSERT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        if (c.stations) {
            EXPECT_EQ(outcome.err, "");
            EXPECT_EQ(json::parse(outcome.out)["stations"].size(), *c.stations);
        } else {
            EXPECT_TRUE(outcome.err.starts_with(c.errorStart)) << outcome.err;
            EXPECT_EQ(outcome.out, "") << "never half a document";
        }
    }
}

// Three bytes a second never stall a request; the search's deadline, three times --timeout,
// ends it in its first attempt (each attempt once ran to a deadline of its own).
TEST(CliFaultTest, ADrippingFeedEndsTheSearchAtItsDeadline)
{
    FeedEmulatorOptions options;
    options.faults.push_back(parseFaultRule("drip=333").value());
    const auto feed = FeedEmulator::start(twoPages(), options).value();
    testing::TemporaryDirectory data;
    test::CliProcess run({"search", "--feed-url", feed->recordsUrl(), "--timeout", "2", "--at",
                          "47.2184,-1.5536", "--any-age", "--json", "--config-dir",
                          (data.path() / "config").string(), "--data-dir",
                          (data.path() / "data").string()});

    const test::Outcome outcome = run.finish(60s);

    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.starts_with(
        "Le serveur des prix ne répond pas. Réessayez dans un instant.\n"))
        << outcome.err;
    EXPECT_EQ(feed->requestCount(), 1);
}

}  // namespace
}  // namespace daruvel
