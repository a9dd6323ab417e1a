#include "feed/feed_date_time.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace daruvel {
namespace {

using namespace std::chrono;

constexpr Timestamp utc(int y, unsigned mo, unsigned d, int h, int mi)
{
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi};
}

// Paris changes to summer time on 29 March 2026 (02:00 → 03:00) and back on 25 October 2026
// (03:00 → 02:00).
const struct {
    std::string_view text;
    std::optional<Timestamp> instant;
} feedDates[] = {
    {"2026-01-15T10:00:00+00:00", utc(2026, 1, 15, 9, 0)},  // winter, UTC+1
    {"2026-07-15T10:00:00+00:00", utc(2026, 7, 15, 8, 0)},  // summer, UTC+2
    {"2026-07-15T10:00:00Z", utc(2026, 7, 15, 8, 0)},
    {"2026-11-07T00:01:00+00:00", utc(2026, 11, 6, 23, 1)},  // the day changes too
    {"2026-03-29T01:59:00+00:00", utc(2026, 3, 29, 0, 59)},
    {"2026-03-29T02:30:00+00:00", utc(2026, 3, 29, 1, 30)},  // in the gap: 03:30 summer time
    {"2026-03-29T03:00:00+00:00", utc(2026, 3, 29, 1, 0)},
    {"2026-10-25T01:59:00+00:00", utc(2026, 10, 24, 23, 59)},
    {"2026-10-25T02:30:00+00:00", utc(2026, 10, 25, 0, 30)},  // twice: the first, summer time
    {"2026-10-25T03:00:00+00:00", utc(2026, 10, 25, 2, 0)},
    // Paris mean time, 9 min 21 s ahead of Greenwich's until 11 March 1911.
    {"1911-03-10T23:30:00+00:00", utc(1911, 3, 10, 23, 30) - seconds(561)},
    {"1911-03-11T00:30:00+00:00", utc(1911, 3, 11, 0, 30)},
    // Any other offset is honoured as written.
    {"2026-07-15T10:00:00+02:00", utc(2026, 7, 15, 8, 0)},
    {"2026-07-15T10:00:00-00:00", utc(2026, 7, 15, 10, 0)},
    {"2026-01-15T10:00:00+05:30", utc(2026, 1, 15, 4, 30)},
    {"2026-07-15T10:00:00", std::nullopt},
    {"2026-07-15T10:00:00.5+00:00", std::nullopt},
};

TEST(ParseFeedDateTime, ReadsUtcLabelledDigitsAsParisTime)
{
    for (const auto& c : feedDates) EXPECT_EQ(parseFeedDateTime(c.text), c.instant) << c.text;
}

TEST(FormatFeedDateTime, WritesParisDigitsAsThePortalDoes)
{
    EXPECT_EQ(formatFeedDateTime(utc(2026, 1, 15, 9, 0)), "2026-01-15T10:00:00+00:00");
    EXPECT_EQ(formatFeedDateTime(utc(2026, 7, 15, 8, 0) + milliseconds(999)),
              "2026-07-15T10:00:00+00:00");
    EXPECT_EQ(formatFeedDateTime(utc(2026, 11, 6, 23, 1)), "2026-11-07T00:01:00+00:00");
    // Both instants of the repeated hour are written alike, as the portal writes them.
    EXPECT_EQ(formatFeedDateTime(utc(2026, 10, 25, 0, 30)), "2026-10-25T02:30:00+00:00");
    EXPECT_EQ(formatFeedDateTime(utc(2026, 10, 25, 1, 30)), "2026-10-25T02:30:00+00:00");
    // Every written instant outside the repeated hour reads back as itself.
    for (Timestamp instant = utc(2026, 3, 28, 0, 0); instant < utc(2026, 3, 30, 0, 0);
         instant += minutes(17))
        EXPECT_EQ(parseFeedDateTime(formatFeedDateTime(instant)), instant);
}

}  // namespace
}  // namespace daruvel
