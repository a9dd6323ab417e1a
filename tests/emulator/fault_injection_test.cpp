// Each fault kind as a client sees it over loopback HTTP.
#include "emulator/feed_emulator.hpp"
#include "loopback_client.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace daruvel {
namespace {

using namespace std::chrono_literals;
using test::get;
using ::testing::HasSubstr;

// Starts an emulator with the given fault rules over a small dataset and fetches its pages,
// reporting the transport result apart from the HTTP status.
class FaultInjectionTest : public ::testing::Test {
protected:
    void serve(std::initializer_list<const char*> rules)
    {
        // With 300 records and a page size of 100, offsets 0, 100 and 200 give three full pages
        // whose first ids are 1, 101 and 201.
        auto records = nlohmann::json::array();
        for (int id = 1; id <= 300; ++id) records.push_back({{"id", id}, {"ville", "NANTES"}});
        FeedEmulatorOptions options;
        for (const auto* rule : rules) options.faults.push_back(parseFaultRule(rule).value());
        emulator =
            FeedEmulator::start(
                std::make_shared<const Dataset>(Dataset::fromJson(records.dump()).value()), options)
                .value();
    }

    // An empty where is still sent as a parameter and means no filter. Tests that expect a hang
    // pass a short timeout.
    test::Reply page(const std::string& offset, const std::string& where = "",
                     std::chrono::milliseconds timeout = 10s)
    {
        return get(emulator->recordsUrl(), {{"where", where}, {"limit", "100"}, {"offset", offset}},
                   timeout);
    }

    // Checks the syntax without throwing, so broken bodies can be tested directly.
    static bool isJson(const std::string& body) { return nlohmann::json::accept(body); }

    std::unique_ptr<FeedEmulator> emulator;
};

TEST_F(FaultInjectionTest, StatusRuleAnswersAGatewayPageForItsFirstMatchesOnly)
{
    // The rule is used up after two matches, so the third request for offset 100 succeeds. Offset
    // 0 does not match at all.
    serve({"offset=100,status=503,times=2"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto reply = page("100");
        EXPECT_EQ(reply.status, 503);
        EXPECT_EQ(reply.contentType, "text/html");
        EXPECT_THAT(reply.body, HasSubstr("<h1>503 Service Unavailable</h1>"));
    }
    EXPECT_EQ(page("0").status, 200);
    EXPECT_EQ(page("100").status, 200);
}

TEST_F(FaultInjectionTest, WhereRuleHitsOnlyMatchingQueries)
{
    // The rule's text is looked for inside the query's where, so a part of the expression is
    // enough.
    serve({"where=within_distance,status=500"});
    EXPECT_EQ(page("0", "within_distance(geom, geom'POINT(2 48)', 1km)").status, 500);
    EXPECT_EQ(page("0", "id=1").status, 200);
}

TEST_F(FaultInjectionTest, BrokenBodies)
{
    serve({"offset=0,close", "offset=100,truncate", "offset=200,malformed"});

    const auto closed = page("0");
    // libcurl reports this when the connection ends before the announced body length has arrived.
    EXPECT_EQ(closed.transport, CURLE_PARTIAL_FILE);

    const auto truncated = page("100");
    // Unlike the closed connection, this is a complete HTTP exchange: only the JSON inside is cut,
    // so a client notices it when parsing and not from the transport.
    EXPECT_EQ(truncated.transport, CURLE_OK);
    EXPECT_EQ(truncated.status, 200);
    EXPECT_THAT(truncated.body, HasSubstr(R"({"total_count": 300, "results": [{"id":101)"));
    EXPECT_FALSE(isJson(truncated.body));

    const auto malformed = page("200");
    EXPECT_EQ(malformed.status, 200);
    EXPECT_FALSE(isJson(malformed.body));
}

TEST_F(FaultInjectionTest, ResetCutsTheConnectionMidBody)
{
    serve({"reset"});
    const auto reply = page("0");
    // A reset surfaces as a receive error, which tells it apart from the early close above.
    EXPECT_EQ(reply.transport, CURLE_RECV_ERROR);
    EXPECT_LT(reply.body.size(), 3000u);
}

TEST_F(FaultInjectionTest, MisleadingPagesAreWellFormedJson)
{
    // Two rules share offset 0 and two share offset 100. With times=1 the first is spent by the
    // first request and the next request falls through to the second.
    serve({"offset=0,mistyped,times=1", "offset=0,huge=5000,times=1", "offset=100,total=7,times=1",
           "offset=100,empty,times=1", "offset=200,repeat"});
    struct Case {
        const char* offset;
        const char* member;
        nlohmann::json expected;
    };
    // The order must follow the rules: the first request for offset 0 gets the id as text, the
    // second a 5000-character address. Offset 200 repeats the first page, so its first id is 1
    // instead of 201.
    const std::vector<Case> cases{
        {"0", "/results/0/id", "1"}, {"0", "/results/0/adresse", std::string(5000, 'A')},
        {"100", "/total_count", 7},  {"100", "/results", nlohmann::json::array()},
        {"200", "/results/0/id", 1},
    };
    for (const auto& [offset, member, expected] : cases) {
        SCOPED_TRACE(member);
        const auto reply = page(offset);
        ASSERT_EQ(reply.status, 200);
        ASSERT_TRUE(isJson(reply.body));
        EXPECT_EQ(nlohmann::json::parse(reply.body).at(nlohmann::json::json_pointer(member)),
                  expected);
    }
}

TEST_F(FaultInjectionTest, StallOutlastsTheClientAndEndsWhenTheEmulatorStops)
{
    // The stall is 600,000 ms, ten minutes, against a client that gives up after 300 ms.
    serve({"offset=100,stall=600000"});
    EXPECT_EQ(page("100", "", 300ms).transport, CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(page("0").status, 200);  // other connections are not held up
    emulator->stop();                  // would wait ten minutes if the stall were not cut short
}

}  // namespace
}  // namespace daruvel
