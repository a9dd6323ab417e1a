// The records endpoint over real HTTP on loopback.
#include "emulator/feed_emulator.hpp"
#include "loopback_client.hpp"

#include <GeographicLib/Geodesic.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <future>

namespace daruvel {
namespace {

using nlohmann::json;
using test::get;

// The where and order_by texts below repeat these coordinates as literals, so they must be changed
// together.
constexpr double nantesLat = 47.21837;
constexpr double nantesLon = -1.55362;

// "lon": …, "lat": … at that distance due east of Nantes.
std::string eastOfNantes(double metres)
{
    double lat = 0, lon = 0;
    // Solves the direct geodesic problem on the WGS84 ellipsoid with azimuth 90, so distances are
    // exact to well below the 10 m margins used by the tests.
    GeographicLib::Geodesic::WGS84().Direct(nantesLat, nantesLon, 90, metres, lat, lon);
    return R"({"lon": )" + json(lon).dump() + R"(, "lat": )" + json(lat).dump() + "}";
}

// Out of id order, with a record lacking a position, one with a null one, odd value forms
// that must pass through as written, and an id that is not an integer.
std::string nantesRecords()
{
    // Written as raw text because a trip through a JSON library would turn 1.7590 into 1.759 and
    // respace "extra". Records 3 and 6 sit 10 m outside and 10 m inside a 10 km radius.
    return std::string("[") + R"({"id": 3, "geom": )" + eastOfNantes(10'010) + "},\n" +
           R"({"id": 1, "geom": )" + eastOfNantes(0) + R"(, "ville": "NANTES"},)" +
           R"({"id": 6, "geom": )" + eastOfNantes(9'990) +
           R"(, "cp": 44000, "gazole_prix": 1.7590, "extra": {"a": [1, 2]}},)" +
           R"({"id": "7", "geom": )" + eastOfNantes(0) + "}," + R"({"id": 5, "geom": null},)" +
           R"({"id": 4})" + "]";
}

// Keeps each id's JSON type, so the text "7" is not equal to the number 7.
json ids(const json& page)
{
    auto out = json::array();
    for (const auto& record : page["results"]) out.push_back(record["id"]);
    return out;
}

// Runs the emulator on records given as JSON text and queries it over HTTP. A test calls serve
// first, since query needs a running emulator to get the address from.
class RecordsEndpointTest : public ::testing::Test {
protected:
    void serve(const std::string& records, FeedEmulatorOptions options = {})
    {
        // A dataset that fails to load is reported with its own error text; ASSERT_TRUE requires
        // this function to return void.
        auto dataset = Dataset::fromJson(records);
        ASSERT_TRUE(dataset) << dataset.error();
        emulator = FeedEmulator::start(std::make_shared<const Dataset>(std::move(dataset).value()),
                                       std::move(options))
                       .value();
    }

    test::Reply query(const std::vector<std::pair<std::string, std::string>>& parameters)
    {
        return get(emulator->recordsUrl(), parameters);
    }

    std::unique_ptr<FeedEmulator> emulator;
};

TEST_F(RecordsEndpointTest, WithinDistanceKeepsRecordsInsideTheGeodesicRadius)
{
    serve(nantesRecords());
    // Of the six records, 3 lies at 10,010 m, 5 has a null position and 4 has none, which leaves
    // 1, 6 and "7".
    const auto reply =
        query({{"where", "within_distance(geom, geom'POINT(-1.55362 47.21837)', 10.0km)"},
               {"order_by", "id"},
               {"limit", "100"}});
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, "application/json; charset=utf-8");
    const auto page = json::parse(reply.body);
    EXPECT_EQ(page["total_count"], 3);
    EXPECT_EQ(ids(page), json({1, 6, "7"}));  // a text id sorts last
}

TEST_F(RecordsEndpointTest, DiscsJoinedByOrKeepRecordsInsideAnyOfThem)
{
    serve(nantesRecords());
    // 1 and "7" at the centre of the first disc; the second, 9 km east, holds 6 (0.99 km
    // away) but not 3 (1.01 km away).
    const auto east = json::parse(eastOfNantes(9'000));
    // The number dump keeps enough digits to read back the same double, so the centre does not
    // shift by rounding.
    const std::string second = "geom'POINT(" + east["lon"].dump() + " " + east["lat"].dump() + ")'";
    const auto reply = query({{"where",
                               "within_distance(geom, geom'POINT(-1.55362 47.21837)', 1km) OR "
                               "within_distance(geom, " +
                                   second + ", 1km)"},
                              {"limit", "100"}});
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(ids(json::parse(reply.body)), json({1, 6, "7"}));
}

TEST_F(RecordsEndpointTest, ServesAStandInRouteThroughTownsOnTheWay)
{
    serve("[]");
    // Start and end are longitude first, then latitude.
    const auto reply = get(emulator->routeUrl(), {{"resource", "bdtopo-osrm"},
                                                  {"start", "2.3522,48.8566"},
                                                  {"end", "4.8357,45.7640"}});
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto route = json::parse(reply.body);
    const auto& line = route["geometry"]["coordinates"];
    // At about 2 km apart, 392 km would give some 196 points; the bound leaves room for uneven
    // spacing.
    ASSERT_GT(line.size(), 150u) << "a point every 2 km or so";
    EXPECT_EQ(line.front(), json({2.3522, 48.8566}));
    EXPECT_EQ(line.back(), json({4.8357, 45.764}));
    // Longer than the crow's 392 km, as a road from town to town is.
    EXPECT_GT(route["distance"].get<double>(), 395);
    EXPECT_LT(route["distance"].get<double>(), 480);
    EXPECT_EQ(route["distanceUnit"], "kilometer");
    EXPECT_EQ(route["timeUnit"], "second");

    // A start with a single number is a bad request.
    EXPECT_EQ(get(emulator->routeUrl(), {{"start", "2.3522"}, {"end", "4.8357,45.7640"}}).status,
              400);
}

TEST_F(RecordsEndpointTest, OrdersByDistanceFromAPointThenById)
{
    // 5 and 2 stand at the same distance; 9 has no position.
    serve(std::string("[") + R"({"id": 5, "geom": )" + eastOfNantes(3'000) + "}," +
          R"({"id": 1, "geom": )" + eastOfNantes(8'000) + "}," + R"({"id": 9},)" +
          R"({"id": 2, "geom": )" + eastOfNantes(3'000) + "}," + R"({"id": 4, "geom": )" +
          eastOfNantes(10) + "}]");
    const std::string nearest = "distance(geom, geom'POINT(-1.55362 47.21837)')";
    // Each case lists the full order of the five ids, although the request fetches only part of
    // it.
    const struct {
        std::string orderBy;
        json ids;
    } cases[] = {
        {nearest + ",id", {4, 2, 5, 1, 9}},
        {"DISTANCE( geom ,geom'POINT(-1.55362 47.21837)' ) asc , id ASC", {4, 2, 5, 1, 9}},
        {nearest + " desc,id desc", {1, 5, 2, 4, 9}},
        {nearest, {4, 2, 5, 1, 9}},  // equal distances keep the id order
        {"id desc", {9, 5, 4, 2, 1}},
        {"", {1, 2, 4, 5, 9}},
    };
    for (const auto& c : cases) {
        // Paging happens after sorting: offset 1 and limit 3 return the second to fourth ids, so
        // 4, 2, 5, 1, 9 is seen as 2, 5, 1. The total still counts all five.
        const auto reply = query({{"order_by", c.orderBy}, {"limit", "3"}, {"offset", "1"}});
        ASSERT_EQ(reply.status, 200) << c.orderBy << ": " << reply.body;
        const auto page = json::parse(reply.body);
        EXPECT_EQ(page["total_count"], 5);
        EXPECT_EQ(ids(page), json(std::vector<json>(c.ids.begin() + 1, c.ids.begin() + 4)))
            << c.orderBy;
    }
}

TEST_F(RecordsEndpointTest, IdQueriesReturnRecordsUntouchedInIdOrder)
{
    serve(nantesRecords());
    // "+" in a query means a space to the portal.
    const auto reply = get(emulator->recordsUrl() + "?where=id%3D6+OR+id%3D1%20OR%20id%3D42", {});
    ASSERT_EQ(reply.status, 200);
    const auto page = json::parse(reply.body);
    EXPECT_EQ(page["total_count"], 2);
    EXPECT_EQ(ids(page), json({1, 6}));
    // Compares the raw body, because parsing it would hide a lost trailing zero in 1.7590 or
    // changed spacing inside "extra".
    EXPECT_THAT(reply.body,
                ::testing::HasSubstr(R"("cp":44000,"gazole_prix":1.7590,"extra":{"a": [1, 2]})"));
}

TEST_F(RecordsEndpointTest, SelectKeepsOnlyTheNamedKeysInTheirOrder)
{
    serve(nantesRecords());
    // Record 6 is stored with id before cp, yet cp comes first in the reply. Record 1 has no cp,
    // and the key is left out rather than sent as null.
    const auto reply = query({{"select", "cp, id"}, {"where", "id=1 OR id=6"}});
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"({"total_count": 2, "results": [{"id":1}, {"cp":44000,"id":6}]})");
}

TEST_F(RecordsEndpointTest, PagesThroughTheMatchesWithTheirTotal)
{
    auto records = json::array();
    // Inserted from 250 down to 1, so that the pages come out right only if the emulator sorts by
    // id.
    for (int id = 250; id >= 1; --id) records.push_back({{"id", id}});
    serve(records.dump());

    const auto firstPage = json::parse(query({}).body);
    EXPECT_EQ(firstPage["total_count"], 250);
    EXPECT_EQ(firstPage["results"].size(), 10u);  // the portal's default limit

    // From offset 200 there are 250 - 200 = 50 records left, the first with id 201.
    const auto lastPage = json::parse(query({{"limit", "100"}, {"offset", "200"}}).body);
    EXPECT_EQ(lastPage["total_count"], 250);
    ASSERT_EQ(lastPage["results"].size(), 50u);
    EXPECT_EQ(lastPage["results"][0]["id"], 201);

    // An offset past the last match gives an empty list, not an error.
    EXPECT_EQ(json::parse(query({{"offset", "300"}}).body)["results"].size(), 0u);
}

TEST_F(RecordsEndpointTest, RefusesMalformedOrOutOfRangeQueriesLikeThePortal)
{
    serve(nantesRecords());
    // Each entry is one whole query. The limit must lie between 1 and 100, and offset plus limit
    // may not exceed 10,000: 9901 + 100 is one too many.
    const std::vector<std::pair<std::string, std::string>> bad[] = {
        {{"limit", "0"}},
        {{"limit", "101"}},
        {{"limit", "ten"}},
        {{"offset", "-1"}},
        {{"offset", "9901"}, {"limit", "100"}},
        {{"where", "within_distance(geom, geom'POINT(2 48)')"}},
        {{"where", "ville='NANTES'"}},
        {{"select", "count(*)"}},
        {{"order_by", "ville"}},
        {{"order_by", "distance(geom)"}},
        {{"order_by", "distance(geom, geom'POINT(2)')"}},
        {{"order_by", "distance(cp, geom'POINT(2 48)')"}},
        {{"order_by", "distance(geom, geom'POINT(2 48)'),"}},
        {{"order_by", "id sideways"}},
        {{"order_by", "idx"}},
    };
    for (const auto& parameters : bad) {
        const auto reply = query(parameters);
        EXPECT_EQ(reply.status, 400) << parameters[0].first << "=" << parameters[0].second;
        // Parsing without exceptions yields a discarded value for a body that is not JSON;
        // contains is then false and the check fails with the body printed.
        const auto error = json::parse(reply.body, nullptr, false);
        EXPECT_TRUE(error.contains("error_code") && error.contains("message")) << reply.body;
    }
    // The largest page allowed: 9900 + 100 is exactly 10,000.
    EXPECT_EQ(query({{"offset", "9900"}, {"limit", "100"}}).status, 200);
    // Appended to the address directly, since the query helper would escape the percent sign and
    // make it valid.
    EXPECT_EQ(get(emulator->recordsUrl() + "?where=%zz", {}).status, 400);
    EXPECT_EQ(get(emulator->recordsUrl() + "x", {}).status, 404);
}

TEST_F(RecordsEndpointTest, CountsRecordsAndLogsEveryRequest)
{
    const auto logFile = std::filesystem::path(::testing::TempDir()) / "emulator-requests.jsonl";
    // Clears the log of an earlier run, because the first two lines are taken as this test's
    // requests.
    std::filesystem::remove(logFile);
    FeedEmulatorOptions options;
    options.logFile = logFile;
    serve(nantesRecords(), options);

    query({{"where", "id=1"}, {"limit", "5"}});
    // Above the limit of 100, so it is refused, but it must still be counted and logged.
    query({{"limit", "500"}});
    EXPECT_EQ(emulator->requestCount(), 2);
    const auto received = emulator->receivedQueries();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].find("where"), "id=1");

    // The log is read while the emulator is still running, so a line has to be written out by then
    // and not held until shutdown.
    std::ifstream log(logFile);
    std::string first, second;
    std::getline(log, first);
    std::getline(log, second);
    // Compares the entire entry: parameter values are logged as text, so the limit is "5", while
    // the status is a number.
    EXPECT_EQ(json::parse(first), (json{{"path", std::string(FeedEmulator::recordsPath)},
                                        {"parameters", {{"where", "id=1"}, {"limit", "5"}}},
                                        {"status", 200}}));
    EXPECT_EQ(json::parse(second)["status"], 400);
}

TEST(FeedEmulatorTest, ListensOnLoopbackOnly)
{
    const auto dataset = std::make_shared<const Dataset>(Dataset::fromJson("[]").value());
    FeedEmulatorOptions options;
    // All interfaces in IPv4 and IPv6, a private network address and a host name: start must
    // return an error for each.
    for (const auto* host : {"0.0.0.0", "192.168.1.10", "::", "example.org"}) {
        options.host = host;
        EXPECT_FALSE(FeedEmulator::start(dataset, options)) << host;
    }
    options.host = "127.0.0.1";
    const auto emulator = FeedEmulator::start(dataset, options);
    ASSERT_TRUE(emulator) << emulator.error();
    EXPECT_EQ(get((*emulator)->recordsUrl(), {}).body, R"({"total_count": 0, "results": []})");
}

// A dataset still being made: the emulator listens at once, and a request waits for the data
// rather than failing; data that could not be made is a server error.
TEST_F(RecordsEndpointTest, AnswersOnceAPendingDatasetIsMade)
{
    // Stands for data still being made; the emulator is given the shared future and not the data.
    std::promise<std::shared_ptr<const Timeline>> made;
    emulator = FeedEmulator::start(made.get_future().share()).value();
    // The query blocks until it is answered, so it runs on another thread while this one supplies
    // the data.
    auto reply = std::async(std::launch::async, [this] { return query({{"limit", "10"}}); });
    // A timeout here means that the request is still waiting after 50 ms instead of having failed.
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Has to happen within the client's ten-second limit, or the waiting request would time out.
    made.set_value(std::make_shared<const Timeline>(
        std::make_shared<const Dataset>(Dataset::fromJson(nantesRecords()).value())));
    const auto answer = reply.get();
    ASSERT_EQ(answer.status, 200) << answer.body;
    // Without a filter all six records count, including those without a position and the one with
    // a text id.
    EXPECT_EQ(json::parse(answer.body)["total_count"], 6);

    std::promise<std::shared_ptr<const Timeline>> failed;
    // A null timeline is how a failed making is signalled. It is set before the start, so the
    // request is answered without waiting.
    failed.set_value(nullptr);
    emulator = FeedEmulator::start(failed.get_future().share()).value();
    EXPECT_EQ(query({{"limit", "10"}}).status, 500);
}

}  // namespace
}  // namespace daruvel
