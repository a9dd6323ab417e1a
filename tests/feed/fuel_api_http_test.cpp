// The client against the feed emulator over loopback HTTP: real curl, real sockets.
#include "feed/feed_limits.hpp"
#include "feed/feed_query.hpp"
#include "feed/fuel_api.hpp"
#include "emulator/feed_emulator.hpp"
#include "support/process_resources.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace daruvel {
namespace {

using namespace std::chrono_literals;

// Stations 1…count, all in central Paris.
std::shared_ptr<const Dataset> parisDataset(int count)
{
    std::string json = "[";
    for (int id = 1; id <= count; ++id) {
        if (id > 1) json += ',';
        json += R"({"id":)" + std::to_string(id) +
                R"(,"geom":{"lon":2.35222,"lat":48.85661},"gazole_prix":1.799})";
    }
    json += "]";
    return std::make_shared<const Dataset>(Dataset::fromJson(json).value());
}

// Pairs an emulator with a client pointed at it. Both pointers are empty until serve runs, so each
// test calls it before fetchParis; a second call replaces both.
class FuelAPIOverHttpTest : public ::testing::Test {
protected:
    // A client of an emulator that injects these faults, giving up after `timeout` of silence.
    void serve(std::vector<FaultRule> faults, std::chrono::milliseconds timeout = 5s)
    {
        FeedEmulatorOptions options;
        options.faults = std::move(faults);
        // The emulator has to start first, since the client's address is read from it. With 150
        // stations and pages of 100, a full fetch takes two requests, which the request counts in
        // the tests rely on.
        emulator = FeedEmulator::start(parisDataset(150), options).value();
        FeedConfiguration configuration;
        configuration.baseUrl = emulator->recordsUrl();
        configuration.transport.timeout = timeout;
        api = FuelAPI::create(configuration).value();
    }

    FuelAPI::Result fetchParis(std::stop_token stop = {})
    {
        return api->fetchStations({{48.85661, 2.35222}, 5}, std::move(stop));
    }

    // A rule that does not parse makes value() throw, so a typo fails the test instead of running
    // it without a fault.
    static FaultRule fault(const char* text) { return parseFaultRule(text).value(); }

    std::unique_ptr<FeedEmulator> emulator;
    // Declared after the emulator and therefore destroyed before it, so the client is gone when
    // its server shuts down.
    std::unique_ptr<FuelAPI> api;
};

TEST_F(FuelAPIOverHttpTest, FetchesEveryPageWithTheQueryTheServerExpects)
{
    serve({});

    const auto result = fetchParis();

    ASSERT_TRUE(result) << result.error().message();
    EXPECT_EQ(result->size(), 150u);
    const auto queries = emulator->receivedQueries();
    ASSERT_EQ(queries.size(), 2u);
    std::vector<std::string> names;
    // Names are collected in the order received, because ElementsAre checks order as well as
    // content.
    for (const auto& [name, value] : queries[1].entries()) names.push_back(name);
    EXPECT_THAT(names, ::testing::ElementsAre("select", "where", "order_by", "limit", "offset"));
    // The emulator hands back decoded values, so they are compared with the plain text, not the
    // percent-encoded form.
    EXPECT_EQ(queries[1].find("select"), feedFields);
    const auto query = radiusQuery({{48.85661, 2.35222}, 5}).value();
    EXPECT_EQ(queries[1].find("where"), query.where);
    EXPECT_EQ(queries[1].find("order_by"), query.orderBy);
    EXPECT_EQ(queries[1].find("offset"), "100");
}

TEST_F(FuelAPIOverHttpTest, QueriesFromSeveralThreadsShareTheClient)
{
    serve({});
    // Each thread writes only its own element and the vector never grows meanwhile, so no lock is
    // needed. An element still empty afterwards means its fetch stored nothing.
    std::vector<std::optional<FuelAPI::Result>> results(4);
    {
        // The threads join when this scope ends, so the results are complete before they are read.
        std::vector<std::jthread> threads;
        for (auto& result : results) threads.emplace_back([&] { result = fetchParis(); });
    }
    for (const auto& result : results) {
        ASSERT_TRUE(result && *result);
        EXPECT_EQ((*result)->size(), 150u);
    }
    // Four fetches of two pages each make 8 requests.
    EXPECT_EQ(emulator->requestCount(), 8);
}

TEST_F(FuelAPIOverHttpTest, RetriesServerErrorsThenReportsTheLastStatus)
{
    // The first page fails on all three attempts and the fetch gives up there: the count of 3
    // shows that no fourth attempt is made and page two is never requested.
    serve({fault("status=500,times=3")});

    const auto result = fetchParis();

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message(),
              "Le serveur des prix a répondu avec une erreur (500). Réessayez dans un instant.");
    EXPECT_EQ(emulator->requestCount(), 3);
}

TEST_F(FuelAPIOverHttpTest, SucceedsWhenARetryIsAnswered)
{
    // The fault hits only the second page, once: page one, the failed page two and its retry make
    // 3 requests, so page one is not fetched again.
    serve({fault("offset=100,status=500,times=1")});

    const auto result = fetchParis();

    ASSERT_TRUE(result) << result.error().message();
    EXPECT_EQ(result->size(), 150u);
    EXPECT_EQ(emulator->requestCount(), 3);
}

TEST_F(FuelAPIOverHttpTest, BrokenAnswersBecomeTheirOwnErrors)
{
    struct Case {
        const char* fault;
        std::chrono::milliseconds timeout;
        FeedError::Kind kind;
        std::optional<TransportFailure> failure;
    };
    // The stall of 4000 ms outlasts the 1 s timeout, so the client gives up first. A truncated
    // answer does arrive, and is reported as a decoding error with no transport failure attached.
    // None of the rules sets a times limit, so retries meet the same fault.
    const std::vector<Case> cases{
        {"stall=4000", 1s, FeedError::Kind::transport, TransportFailure::timedOut},
        {"close", 5s, FeedError::Kind::transport, TransportFailure::connectionLost},
        {"truncate", 5s, FeedError::Kind::decoding, std::nullopt},
    };
    for (const auto& [rule, timeout, kind, failure] : cases) {
        SCOPED_TRACE(rule);
        // A fresh emulator for each case starts the request count at zero again, so 3 means the
        // attempts of this case alone.
        serve({fault(rule)}, timeout);

        const auto result = fetchParis();

        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind(), kind);
        EXPECT_EQ(result.error().transportFailure(), failure);
        EXPECT_EQ(emulator->requestCount(), 3);
    }
}

TEST_F(FuelAPIOverHttpTest, RefusedConnectionsAreReportedAsUnreachable)
{
    serve({});
    FeedConfiguration configuration;
    // The address must be read while the emulator still exists; it is then stopped so that
    // connecting to the port is refused.
    configuration.baseUrl = emulator->recordsUrl();
    emulator->stop();
    emulator.reset();  // nothing listens on that port any more

    const auto result =
        FuelAPI::create(configuration).value()->fetchStations({{48.8, 2.3}, 5}, {});

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().transportFailure(), TransportFailure::cannotConnect);
}

TEST_F(FuelAPIOverHttpTest, CancellationInFlightReturnsAndLeavesNothingBehind)
{
    // Measured before the emulator and client exist, so anything either leaves behind shows up as
    // a difference at the end.
    const auto before = testing::ProcessResources::now();
    // Without the stop this would end in timeouts, not in a cancellation.
    serve({fault("stall=60000")}, 30s);

    std::optional<FuelAPI::Result> result;
    // The thread's own stop token is passed on to the fetch, so request_stop reaches the transfer
    // itself.
    std::jthread fetch([&](std::stop_token stop) { result = fetchParis(stop); });
    while (emulator->requestCount() == 0) std::this_thread::sleep_for(5ms);
    // The emulator has counted a request by now, so the stop lands while the answer is stalled and
    // not before the fetch began.
    fetch.request_stop();
    // Joining makes the result safe to read here, as the other thread has finished writing it.
    fetch.join();

    ASSERT_TRUE(result);
    ASSERT_FALSE(*result);
    EXPECT_TRUE(result->error().isCancellation());
    // Client and emulator must both be gone before the comparison, or what they still hold would
    // count as left behind.
    api.reset();
    emulator->stop();
    emulator.reset();
    EXPECT_EQ(testing::settledResources(before), before);
}

}  // namespace
}  // namespace daruvel
