/*
 * Checks the invented station feed that generateStations writes as JSON text from a station count,
 * a seed and a fixed clock. One test compares whole outputs between seeds and loads the text into
 * a Dataset. The other parses a large output and walks it record by record, holding each to fixed
 * formats and price ranges while it tallies the irregular cases by name. After the walk those
 * tallies must be above zero, so a generator that stopped producing one of them fails.
 */
#include "emulator/station_generator.hpp"

#include "emulator/dataset.hpp"
#include "feed/feed_date_time.hpp"
#include "model/service_catalogue.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

namespace daruvel {
namespace {

using nlohmann::json;
using namespace std::chrono;

GeneratorOptions options(std::int64_t stations, std::uint64_t seed)
{
    GeneratorOptions generator;
    generator.stations = stations;
    generator.seed = seed;
    // A fixed instant, 08:00 UTC, keeps the output independent of the day the tests run. Paris is
    // an hour ahead in December, so the feed writes it as 09:00.
    generator.now = sys_days(2026y / December / 15) + 8h;
    return generator;
}

TEST(StationGeneratorTest, SameSeedGivesTheSameBytes)
{
    const auto first = generateStations(options(300, 7));
    EXPECT_EQ(first, generateStations(options(300, 7)));
    EXPECT_NE(first, generateStations(options(300, 8)));
    // Loading must keep every generated record, with none dropped as unusable.
    EXPECT_EQ(Dataset::fromJson(first).value().size(), json::parse(first).size());
}

TEST(StationGeneratorTest, StationsLookLikeTheRealFeed)
{
    const auto records = json::parse(generateStations(options(3000, 1)));
    ASSERT_GT(records.size(), 2900u);  // a few may be skipped when a postal code is full

    // Per fuel: the usual price range, widened by a station's own margin (±0.03), and by up to
    // 0.25 more on motorways.
    const std::map<std::string, std::pair<double, double>> ranges = {
        {"gazole", {1.57, 1.81}}, {"sp95", {1.72, 1.92}}, {"e10", {1.65, 1.90}},
        {"sp98", {1.78, 2.06}},   {"e85", {0.67, 0.93}},  {"gplc", {0.87, 1.13}},
    };
    const std::regex feedDate(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:00\+00:00)");
    const std::set<std::string, std::less<>> services(serviceCatalogue.begin(),
                                                      serviceCatalogue.end());

    std::set<std::int64_t> ids;
    std::map<std::string, int> seen;
    Timestamp newest{};
    for (const auto& record : records) {
        const auto id = record["id"].get<std::int64_t>();
        ids.insert(id);
        // The portal's form: the postal code, then a three-digit serial.
        EXPECT_EQ(id / 1000, std::stoll(record["cp"].get<std::string>())) << id;
        // The smallest id comes from postal code 01000 with serial 000; the leading zero vanishes
        // in the number.
        EXPECT_GE(id, 1'000'000);
        EXPECT_LT(id, 100'000'000);

        const bool motorway = record["pop"] == "A";
        EXPECT_TRUE(motorway || record["pop"] == "R");
        seen["motorway"] += motorway;
        for (const auto& [fuel, range] : ranges) {
            // A fuel that is not sold must have its key present with a null value, since a
            // constant JSON object cannot be indexed by a missing key.
            const auto& price = record[fuel + "_prix"];
            if (price.is_null()) {
                ++seen["missing fuel"];
                continue;
            }
            EXPECT_GE(price.get<double>(), range.first) << fuel << " of " << id;
            EXPECT_LE(price.get<double>(), range.second + (motorway ? 0.25 : 0)) << fuel << id;
            const auto date = record[fuel + "_maj"].get<std::string>();
            EXPECT_TRUE(std::regex_match(date, feedDate)) << date;
            // Paris digits labelled UTC, as the portal writes them: the newest is minutes old.
            const auto instant = parseFeedDateTime(date);
            ASSERT_TRUE(instant) << date;
            EXPECT_LE(*instant, options(0, 0).now) << date;
            newest = std::max(newest, *instant);
            // ISO dates sort as text, so this counts prices from before 15 November, over thirty
            // days older than the generator's clock.
            seen["old price"] += date < "2026-11-15";
        }
        // The ranges above overlap, so only comparing within one station shows that E10 is cheaper
        // than SP95, and SP95 cheaper than SP98.
        if (!record["sp95_prix"].is_null() && !record["e10_prix"].is_null()) {
            EXPECT_LT(record["e10_prix"], record["sp95_prix"]);
        }
        if (!record["sp95_prix"].is_null() && !record["sp98_prix"].is_null()) {
            EXPECT_LT(record["sp95_prix"], record["sp98_prix"]);
        }

        seen["shortage"] += record["carburants_rupture_temporaire"].is_string();
        seen["no position"] += record["geom"].is_null();
        seen["24/24"] += record["horaires_automate_24_24"] == "Oui";
        if (record["services_service"].is_array()) {
            for (const auto& name : record["services_service"])
                EXPECT_TRUE(services.count(name.get<std::string>())) << name;
        }
        if (record["horaires"].is_string()) {
            // The hours are JSON inside a string. Parsing without exceptions turns broken text
            // into a discarded value, which is counted instead of ending the test.
            const auto hours = json::parse(record["horaires"].get<std::string>(), nullptr, false);
            const bool wellFormed =
                !hours.is_discarded() && hours["jour"].is_array() && hours["jour"].size() == 7;
            seen[wellFormed ? "hours" : "malformed hours"] += 1;
        }
    }
    EXPECT_EQ(ids.size(), records.size());
    // UTC digits written in place of Paris ones would be read an hour early and miss this window.
    EXPECT_GT(newest, options(0, 0).now - 30min);
    for (const auto* kind : {"motorway", "missing fuel", "old price", "shortage", "no position",
                             "24/24", "hours", "malformed hours"})
        EXPECT_GT(seen[kind], 0) << kind;
}

}  // namespace
}  // namespace daruvel
