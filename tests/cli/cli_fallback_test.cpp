// `search` when the feed fails: the stations the local database holds for the area, said to
// be stored and how old; --offline reads nothing else.
#include "cli_process.hpp"
#include "emulator/dataset.hpp"
#include "emulator/fault_rule.hpp"
#include "emulator/feed_emulator.hpp"
#include "model/internet_date_time.hpp"
#include "support/temporary_directory.hpp"
#include "storage/station_database.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace daruvel {
namespace {

using nlohmann::json;
using namespace std::chrono;

const Coordinate nantes{47.2184, -1.5536};
const std::string now = "2026-12-15T08:00:00Z";
const Timestamp storedAt = sys_days{2026y / December / 14} + 8h;  // 09:00 in Paris

std::shared_ptr<const Dataset> oneStation()
{
    return std::make_shared<const Dataset>(
        Dataset::fromJson(R"([{"id": 44000002, "geom": {"lon": -1.5536, "lat": 47.2184},
                              "gazole_prix": 1.799, "gazole_maj": "2026-12-15T07:00:00+00:00"}])")
            .value());
}

// What an earlier search left in the folder: one station at the centre, priced an hour
// before it was stored.
void storeEarlierSearch(const std::filesystem::path& folder)
{
    Station station;
    station.id = 44000001;
    station.latitude = nantes.latitude;
    station.longitude = nantes.longitude;
    station.prices.set({FuelType::gazole, 1.759, storedAt - 1h});
    const std::vector<Station> load{station};
    StationDatabase(folder).storeLoad(load, storedAt);
}

const std::string feedDown =
    "Le serveur des prix a répondu avec une erreur (503). Réessayez dans un instant.\n";
const std::string storedWarning =
    "Attention : prix de la base locale (enregistrés le 14/12 à 09:00), le plus ancien du 14/12 "
    "à 08:00 (il y a 1\u00A0j) ; ils ont pu changer depuis.\n";

struct Case {
    const char* what;
    bool stored;                       // the folder holds the earlier search
    std::optional<std::string> fault;  // on every request
    std::vector<std::string> extra;
    int exitCode;
    std::string err;
    std::optional<std::string> source;  // of the JSON document; absent: no document
    std::optional<std::int64_t> id;     // of the one station printed
};

// One table, run all at once: each failure costs the client its 2.4 s of retry pauses.
TEST(CliFallbackTest, EachCaseEndsInTheFeedTheStoreOrTheError)
{
    const std::vector<Case> cases{
        {"the feed answers", true, {}, {"--json"}, 0, "", "feed", 44000002},
        {"the feed fails, the area is stored", true, "status=503", {"--json"}, 0,
         feedDown + storedWarning, "cache", 44000001},
        {"the feed fails, as a table", true, "status=503", {}, 0, feedDown + storedWarning, {}, {}},
        {"the feed fails, nothing stored", false, "status=503", {"--json"}, 1, feedDown, {}, {}},
        {"offline", true, "status=503", {"--offline", "--json"}, 0, storedWarning, "cache",
         44000001},
        {"offline, nothing stored", false, {}, {"--offline", "--json"}, 1,
         "Aucune station enregistrée dans la base locale autour de ce point.\n", {}, {}},
    };
    testing::TemporaryDirectory folder;
    std::vector<std::unique_ptr<FeedEmulator>> feeds;
    std::vector<std::unique_ptr<test::CliProcess>> runs;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const auto data = folder.path() / std::to_string(i);
        if (c.stored) storeEarlierSearch(data);
        FeedEmulatorOptions options;
        if (c.fault) options.faults.push_back(parseFaultRule(*c.fault).value());
        feeds.push_back(FeedEmulator::start(oneStation(), options).value());
        std::vector<std::string> arguments{
            "--config-dir", (folder.path() / "config").string(), "--data-dir", data.string(),
            "search",       "--feed-url", feeds.back()->recordsUrl(), "--at", "47.2184,-1.5536",
            "--now",        now};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        runs.push_back(std::make_unique<test::CliProcess>(arguments));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const test::Outcome outcome = runs[i]->finish(60s);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        EXPECT_EQ(outcome.err, c.err);
        if (c.exitCode != 0) {
            EXPECT_EQ(outcome.out, "");
        }
        if (c.source) {
            const json document = json::parse(outcome.out);
            EXPECT_EQ(document["source"], *c.source);
            if (*c.source == "cache") {
                EXPECT_EQ(document["storedAt"], formatInternetDateTime(storedAt));
            } else {
                EXPECT_FALSE(document.contains("storedAt"));
            }
            ASSERT_EQ(document["stations"].size(), 1U);
            EXPECT_EQ(document["stations"][0]["id"], *c.id);
        }
        if (std::string_view(c.what).starts_with("offline")) {
            EXPECT_EQ(feeds[i]->requestCount(), 0);
        }
    }
}

// What the feed gives is stored, and is what the next outage shows.
TEST(CliFallbackTest, WhatTheFeedGaveIsWhatTheNextOutageShows)
{
    testing::TemporaryDirectory folder;
    const auto search = [&](const FeedEmulator& feed) {
        return test::runCli({"--config-dir", (folder.path() / "config").string(), "--data-dir",
                             (folder.path() / "data").string(), "search", "--feed-url",
                             feed.recordsUrl(), "--at", "47.2184,-1.5536", "--now", now,
                             "--json"});
    };
    const auto up = FeedEmulator::start(oneStation()).value();
    ASSERT_EQ(search(*up).exitCode, 0);

    FeedEmulatorOptions options;
    options.faults.push_back(parseFaultRule("status=502").value());
    const auto down = FeedEmulator::start(oneStation(), options).value();
    const test::Outcome outcome = search(*down);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    const json document = json::parse(outcome.out);
    EXPECT_EQ(document["source"], "cache");
    ASSERT_EQ(document["stations"].size(), 1U);
    EXPECT_EQ(document["stations"][0]["id"], 44000002);
    // The price keeps the feed's own update time (Paris digits read as such), not when it
    // was stored.
    EXPECT_EQ(document["stations"][0]["prices"]["gazole"]["updatedAt"], "2026-12-15T06:00:00Z");
}

}  // namespace
}  // namespace daruvel
