// Prices that change over time, served at each request's instant.
#include "emulator/feed_emulator.hpp"
#include "emulator/timeline.hpp"
#include "loopback_client.hpp"
#include "model/internet_date_time.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace daruvel {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Gives one timeline entry with a single record. The price is printed by the JSON library, so
// 1.799 stays 1.799 without padding zeros.
std::string entry(const std::string& from, double price)
{
    return R"({"from": ")" + from + R"(", "records": [{"id": 1, "gazole_prix": )" +
           json(price).dump() + "}]}";
}

// The price falls and then rises, so serving the lowest, the highest or the first entry throughout
// would fail some row of the test below.
const std::string threePrices = "[" + entry("2026-12-15T08:00:00Z", 1.799) + "," +
                                entry("2026-12-15T09:00:00Z", 1.749) + "," +
                                entry("2026-12-15T10:00:00Z", 1.789) + "]";

Timestamp instant(const char* text)
{
    return parseInternetDateTime(text).value();
}

TEST(Timeline, ServesTheDatasetOfEachRequestsInstant)
{
    auto timeline = Timeline::fromJson(threePrices);
    ASSERT_TRUE(timeline) << timeline.error();
    // The clock callback shares ownership of this value, so it lives as long as any copy of the
    // callback. Being atomic, it can be set by the test while another thread reads it.
    auto now = std::make_shared<std::atomic<Timestamp>>(instant("2026-12-15T07:00:00Z"));
    FeedEmulatorOptions options;
    options.clock = [now] { return now->load(); };
    auto emulator =
        FeedEmulator::start(std::make_shared<const Timeline>(std::move(timeline).value()), options)
            .value();

    // An entry applies from its exact instant until the next one: 09:00:00 already gives 1.749,
    // 09:59:59 still does, and 10:00:00 gives 1.789.
    const std::pair<const char*, double> expected[] = {
        {"2026-12-15T07:00:00Z", 1.799},  // before the first: the first
        {"2026-12-15T08:00:00Z", 1.799},
        {"2026-12-15T09:00:00Z", 1.749},
        {"2026-12-15T09:59:59Z", 1.749},
        {"2026-12-15T10:00:00Z", 1.789},
        {"2027-01-01T00:00:00Z", 1.789},
    };
    for (const auto& [at, price] : expected) {
        SCOPED_TRACE(at);
        // The same emulator serves all rows; only the clock moves, so the price must be chosen
        // anew for each request.
        now->store(instant(at));
        const auto reply = test::get(emulator->recordsUrl(), {{"where", "id=1"}});
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(json::parse(reply.body)["results"][0]["gazole_prix"], price);
    }
}

TEST(Timeline, RefusesEntriesItCannotPlace)
{
    // Each text breaks one rule, and the message must name the entry, counted from 0. In the
    // ordering case 08:00 follows 09:00, so entry 1 is blamed, not entry 0.
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "not a JSON array"},
        {"[]", "no entry"},
        {R"([{"records": []}])", "entry 0 has no \"from\" date"},
        {R"([{"from": "yesterday", "records": []}])", "entry 0 has a bad \"from\" date"},
        {R"([{"from": "2026-12-15T08:00:00Z"}])", "entry 0 has no \"records\" array"},
        {"[" + entry("2026-12-15T09:00:00Z", 1.7) + "," + entry("2026-12-15T08:00:00Z", 1.8) + "]",
         "entry 1 does not come after"},
        {R"([{"from": "2026-12-15T08:00:00Z", "records": [1]}])", "entry 0: record 0"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        const auto timeline = Timeline::fromJson(text);
        ASSERT_FALSE(timeline);
        EXPECT_THAT(timeline.error(), HasSubstr(message));
    }
}

}  // namespace
}  // namespace daruvel
