// The stations' OpenStreetMap names in the CLI's search, from an Overpass-shaped server.
#include "cli_process.hpp"
#include "places/loopback_server.hpp"
#include "support/emulated_feed.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>

namespace daruvel {
namespace {

using nlohmann::json;
using test::Outcome;
using test::runCli;
using ::testing::HasSubstr;
using ::testing::Not;

// 44000001 and 44000003 by one element's ref, 44000002 by a way's centre 33 m away;
// 44000004 has none.
constexpr const char* overpassAnswer = R"({"version": 0.6, "elements": [
    {"type": "node", "id": 11, "lat": 47.21, "lon": -1.57,
     "tags": {"amenity": "fuel", "brand": "E.Leclerc", "ref:FR:prix-carburants": "44000001; 44000003"}},
    {"type": "way", "id": 12, "center": {"lat": 47.2637, "lon": -1.5536},
     "tags": {"amenity": "fuel", "brand": "Intermarché", "name": "Intermarché Contact"}}
]})";

// The settings reach the commands through environment variables, which child processes inherit
// from the test. Both servers are members, so they outlive every search of a test.
class StationNamesCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        feed_.start();
        ::setenv("DARUVEL_CONFIG_DIR", feed_.configDir().c_str(), 1);
        ::setenv("DARUVEL_DATA_DIR", (feed_.configDir() / "data").c_str(), 1);
        ::setenv("DARUVEL_OVERPASS_URL", (overpass_.baseUrl() + "/api/interpreter").c_str(), 1);
    }
    // The variables belong to the whole test process, and would otherwise leak into the tests that
    // run after this one.
    void TearDown() override
    {
        ::unsetenv("DARUVEL_CONFIG_DIR");
        ::unsetenv("DARUVEL_DATA_DIR");
        ::unsetenv("DARUVEL_OVERPASS_URL");
    }

    // The four Nantes stations, whatever their prices' age.
    Outcome search(std::vector<std::string> extra)
    {
        for (const char* option : {"--any-age", "--show-shortages", "--radius", "50"})
            extra.emplace_back(option);
        return runCli(feed_.searchArguments(extra));
    }

    // Keyed by id, so the order of the results does not matter. The values stay json rather than
    // strings so that a null can be told from an empty name.
    std::map<std::int64_t, std::pair<json, json>> brandsAndNames(const Outcome& outcome)
    {
        std::map<std::int64_t, std::pair<json, json>> found;
        // Initialised with = on purpose: braces around a json value can wrap it in a one-element
        // array.
        const json document = json::parse(outcome.out);
        for (const json& station : document["stations"])
            found[station["id"]] = {station["brand"], station["name"]};
        return found;
    }

    daruvel::testing::EmulatedFeed feed_{DARUVEL_TEST_DATA_DIR "/stations.json"};
    test::LoopbackServer overpass_{200, overpassAnswer};
};

TEST_F(StationNamesCliTest, JsonCarriesTheBrandAndNameOsmGivesAndNullWithoutAMatch)
{
    const Outcome outcome = search({"--json"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // Element 11 has a brand but no name tag, so its two stations show the brand as their name.
    // Element 12 has both, and they stay distinct.
    const std::map<std::int64_t, std::pair<json, json>> expected{
        {44000001, {"E.Leclerc", "E.Leclerc"}},
        {44000002, {"Intermarché", "Intermarché Contact"}},
        {44000003, {"E.Leclerc", "E.Leclerc"}},
        {44000004, {nullptr, nullptr}},
    };
    EXPECT_EQ(brandsAndNames(outcome), expected);
    // An ASSERT, because the next line indexes the first request. One request is enough for all
    // four stations.
    ASSERT_EQ(overpass_.requests().size(), 1u);
    EXPECT_THAT(overpass_.requests()[0]["data"], HasSubstr(R"(nwr["amenity"="fuel"])"));

    // Names a day old are kept: the next search shows them without asking again.
    EXPECT_EQ(brandsAndNames(search({"--json"})), expected);
    // Both searches use the same data folder, which is where the first one's names are found
    // again.
    EXPECT_EQ(overpass_.requests().size(), 1u);
}

TEST_F(StationNamesCliTest, TheTableNamesTheStationBeforeItsAddressAndReadsWellWithoutNames)
{
    const Outcome named = search({});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_THAT(named.out, HasSubstr("Enseigne"));
    EXPECT_THAT(named.out, HasSubstr("Intermarché Contact  2 Route De Rennes, 44300 Nantes"));
    // The name already begins with the brand, so the brand must not be put in front of it a second
    // time.
    EXPECT_THAT(named.out, Not(HasSubstr("Intermarché · ")));

    ::setenv("DARUVEL_DATA_DIR", (feed_.configDir() / "unnamed").c_str(), 1);
    ::setenv("DARUVEL_OVERPASS_URL", "", 1);
    // This search runs on a data folder of its own; in the first one, the names kept by the search
    // above would still be shown.
    const Outcome unnamed = search({});
    ASSERT_EQ(unnamed.exitCode, 0) << unnamed.err;
    // With no station named, the whole column goes, heading included, rather than staying empty.
    EXPECT_THAT(unnamed.out, Not(HasSubstr("Enseigne")));
    EXPECT_THAT(unnamed.out, HasSubstr("  2 Route De Rennes, 44300 Nantes"));
}

TEST_F(StationNamesCliTest, BrandFiltersAnyOfItsValuesWhateverTheCaseAndAccents)
{
    // "INTERMARCHE" has to match "Intermarché", and "E. Leclerc" the "E.Leclerc" of the map, so a
    // space does not count either. Two brands give the union of their stations: 1 and 3 from the
    // first, 2 from the second. A brand nobody carries gives an empty list, still with exit code
    // 0.
    const struct {
        std::vector<std::string> brands;
        std::vector<std::int64_t> ids;
    } cases[] = {
        {{"e.leclerc"}, {44000001, 44000003}},
        {{"INTERMARCHE"}, {44000002}},
        {{"E. Leclerc", "intermarché"}, {44000001, 44000002, 44000003}},
        {{"Shell"}, {}},
    };
    for (const auto& test : cases) {
        std::vector<std::string> arguments{"--json", "--sort", "distance", "--from", "47.2184,-1.5536"};
        // The option is repeated once per value, not given a joined list.
        for (const std::string& brand : test.brands) {
            arguments.push_back("--brand");
            arguments.push_back(brand);
        }
        const Outcome outcome = search(arguments);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        std::vector<std::int64_t> ids;
        const json document = json::parse(outcome.out);
        for (const json& station : document["stations"]) ids.push_back(station["id"]);
        // The search returns them by distance, while the expected ids are in ascending order; only
        // which stations remain is tested here.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, test.ids) << test.brands.front();
    }
}

}  // namespace
}  // namespace daruvel
