/*
 * Checks when the station names of an area are fetched again and what happens when the server
 * refuses. namesAreDue decides by the age of the names, RequestBackoff by the refusals so far, and
 * refreshAreaNames brings both together with a client and the database. The last test runs this
 * path against local emulators, with a fake clock in place of real waiting.
 */
#include "names/area_names.hpp"

#include "emulator/feed_emulator.hpp"
#include "feed/fake_transport.hpp"
#include "net/curl_transport.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

using namespace std::chrono_literals;

// The limit is inclusive: one second short of seven days is still fresh, exactly seven days is
// due. An area never fetched is due at once.
TEST(AreaNamesTest, AnAreaIsAskedAgainOnceItsNamesAreAWeekOld)
{
    const Timestamp fetched = std::chrono::sys_days{std::chrono::December / 1 / 2026};
    const struct {
        std::optional<Timestamp> fetchedAt;
        Timestamp now;
        bool due;
    } cases[] = {
        {std::nullopt, fetched, true},
        {fetched, fetched, false},
        {fetched, fetched + std::chrono::days(7) - 1s, false},
        {fetched, fetched + std::chrono::days(7), true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(namesAreDue(test.fetchedAt, test.now), test.due)
            << (test.now - fetched).count();
}

TEST(AreaNamesTest, EachRefusalInARowDoublesThePauseAndAnAnswerEndsIt)
{
    test::FakeClock clock;
    RequestBackoff backoff(clock);
    EXPECT_TRUE(backoff.mayAsk());
    const auto start = clock.now();
    const struct {
        std::chrono::seconds pause;
    } refusals[] = {{30s}, {60s}, {120s}};
    for (const auto& refusal : refusals) {
        backoff.refused();
        // Each pause counts from its own refusal, so the moment is taken again in every round.
        const auto refusedAt = clock.now();
        clock.advanceTo(refusedAt + refusal.pause - 1s);
        EXPECT_FALSE(backoff.mayAsk()) << refusal.pause.count();
        clock.advanceTo(refusedAt + refusal.pause);
        EXPECT_TRUE(backoff.mayAsk()) << refusal.pause.count();
    }
    // These bring the row to fifteen refusals. Plain doubling from 30 s would give 30 × 2^14 =
    // 491520 s, so waiting longestPause is enough only if the pause is capped.
    for (int i = 0; i < 12; ++i) backoff.refused();
    clock.advanceTo(clock.now() + RequestBackoff::longestPause);
    EXPECT_TRUE(backoff.mayAsk()) << "the pause stops growing at an hour";
    backoff.answered();
    // One refusal after an answer must cost firstPause again, not the long pause reached before.
    backoff.refused();
    EXPECT_FALSE(backoff.mayAsk());
    clock.advanceTo(clock.now() + RequestBackoff::firstPause);
    EXPECT_TRUE(backoff.mayAsk()) << "after an answer the pauses start over";
    EXPECT_GT(clock.now(), start);
}

// A row of stations a kilometre apart east of Nantes, as the feed lists them.
std::shared_ptr<const Dataset> rowOfStations(std::vector<Station>& stations)
{
    // The JSON and the caller's vector are filled in the same loop, so the emulator knows the same
    // ids and positions that the test passes to refreshAreaNames.
    std::string json = "[";
    for (int i = 0; i < 24; ++i) {
        Station station;
        station.id = 44000001 + i;
        station.latitude = 47.2184;
        station.longitude = -1.5536 + 0.0132 * i;
        stations.push_back(station);
        if (i > 0) json += ",";
        json += R"({"id": )" + std::to_string(station.id) + R"(, "geom": {"lon": )" +
                std::to_string(station.longitude) + R"(, "lat": )" +
                std::to_string(station.latitude) + "}}";
    }
    auto dataset = Dataset::fromJson(json + "]");
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns
    // one.
    EXPECT_TRUE(dataset);
    return std::make_shared<const Dataset>(std::move(dataset).value());
}

TEST(AreaNamesTest, AServerAtCapacityLeavesTheStoredNamesAndIsNotAskedAgainAtOnce)
{
    std::vector<Station> stations;
    const auto dataset = rowOfStations(stations);
    auto answering = FeedEmulator::start(dataset);
    FeedEmulatorOptions atCapacity;
    atCapacity.overpassAtCapacity = true;
    auto busy = FeedEmulator::start(dataset, atCapacity);
    ASSERT_TRUE(answering && busy);
    const auto transport = std::make_shared<CurlTransport>(TransportOptions{});
    // Both clients share one database and one backoff below, so a refusal met by one also holds
    // back the other.
    const OverpassClient client((*answering)->overpassUrl(), transport);
    const OverpassClient busyClient((*busy)->overpassUrl(), transport);

    // Declared before the database, so it is destroyed after it.
    testing::TemporaryDirectory folder;
    StationNameDatabase database(folder.path());
    test::FakeClock clock;
    RequestBackoff backoff(clock);
    // The centre lies near the middle of the row, which runs from longitude -1.5536 to -1.25.
    const GeoBox area = nameAreaOf({47.2184, -1.4}, 12);
    const Timestamp day = std::chrono::sys_days{std::chrono::December / 1 / 2026};

    EXPECT_EQ(refreshAreaNames(client, database, backoff, area, stations, day, {}).outcome,
              AreaNamesOutcome::refreshed);
    const auto named = database.names(stations);
    EXPECT_GE(named.size(), 8u) << "about two thirds of the stations";
    // The server at capacity is passed on purpose: an hour after a success the names are fresh, so
    // no failure may appear.
    EXPECT_EQ(refreshAreaNames(busyClient, database, backoff, area, stations, day + 1h, {}),
              (AreaNamesRefresh{AreaNamesOutcome::upToDate, std::nullopt}));

    const Timestamp weekLater = day + std::chrono::days(8);
    const auto refused =
        refreshAreaNames(busyClient, database, backoff, area, stations, weekLater, {});
    EXPECT_EQ(refused.outcome, AreaNamesOutcome::failed);
    EXPECT_EQ(refused.failure, "le service des noms de stations a refusé la requête (429)");
    EXPECT_EQ(database.names(stations), named);
    // The answering server is passed here, so it is the pause that stops the request.
    EXPECT_EQ(refreshAreaNames(client, database, backoff, area, stations, weekLater, {}).outcome,
              AreaNamesOutcome::waiting);
    // Only the fake clock moves. The backoff follows it, while the age of the names is measured
    // from the time passed in, which stays at weekLater.
    clock.advanceTo(clock.now() + RequestBackoff::firstPause);
    EXPECT_EQ(refreshAreaNames(client, database, backoff, area, stations, weekLater, {}).outcome,
              AreaNamesOutcome::refreshed);
}

}  // namespace
}  // namespace daruvel
