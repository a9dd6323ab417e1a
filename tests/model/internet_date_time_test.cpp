#include "model/internet_date_time.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

using namespace std::chrono;

constexpr Timestamp utc(int y, unsigned mo, unsigned d, int h, int mi, int s)
{
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(ParseInternetDateTime, ReadsTheZoneDesignator)
{
    const struct {
        std::string_view text;
        Timestamp instant;
    } cases[] = {
        {"2024-05-13T06:41:00+00:00", utc(2024, 5, 13, 6, 41, 0)},
        {"2024-05-13T06:41:07Z", utc(2024, 5, 13, 6, 41, 7)},
        {"2024-05-13T08:41:00+02:00", utc(2024, 5, 13, 6, 41, 0)},
        {"2024-05-13T00:10:00-01:30", utc(2024, 5, 13, 1, 40, 0)},
        {"2024-01-01T00:30:00+01:00", utc(2023, 12, 31, 23, 30, 0)},
        {"2024-02-29T23:59:59-00:00", utc(2024, 2, 29, 23, 59, 59)},
        {"1970-01-01T00:00:00Z", utc(1970, 1, 1, 0, 0, 0)},
        {"1677-09-21T00:12:44Z", utc(1677, 9, 21, 0, 12, 44)},  // the first and last whole
        {"2262-04-11T23:47:16Z", utc(2262, 4, 11, 23, 47, 16)},  // seconds a Timestamp holds
    };
    for (const auto& c : cases) EXPECT_EQ(parseInternetDateTime(c.text), c.instant) << c.text;
}

TEST(ParseInternetDateTime, RejectsEveryOtherForm)
{
    const std::string_view rejected[] = {
        "",
        "2024-05-13T06:41:00",            // no zone
        "2024-05-13T06:41:00.123+00:00",  // fractional seconds
        "2024-05-13T06:41+00:00",         // no seconds
        "2024-05-13 06:41:00+00:00",      // space for T
        "2024-05-13t06:41:00z",           // lower-case letters
        "2024-05-13T06:41:00+0000",       // offset without colon
        "2024-05-13T06:41:00+00",         // offset without minutes
        "20240513T064100Z",               // basic format
        "2024-13-01T00:00:00Z",           // month 13
        "2024-00-01T00:00:00Z",           // month 0
        "2023-02-29T00:00:00Z",           // not a leap year
        "2024-02-30T00:00:00Z",           // February 30
        "2024-04-31T00:00:00Z",           // April 31
        "2024-05-00T00:00:00Z",           // day 0
        "2024-05-13T24:00:00Z",           // hour 24
        "2024-05-13T06:60:00Z",           // minute 60
        "2024-05-13T06:41:60Z",           // leap second
        "2024-05-13T06:41:00+24:00",      // offset hour 24
        "2024-05-13T06:41:00+01:60",      // offset minute 60
        "2024-05-13T06:41:00 01:00",      // no sign
        "+024-05-13T06:41:00Z",           // sign in the year
        "2024-05-13T06:41:00Z ",          // trailing space
        " 2024-05-13T06:41:00Z",          // leading space
        "2024-05-1３T06:41:00Z",          // non-ASCII digit
        "0001-01-01T00:00:00-23:59",      // before the first instant a Timestamp holds
        "1677-09-21T00:12:43Z",           // a second before it
        "2262-04-11T23:47:17Z",           // a second after the last
        "9999-12-31T23:59:59Z",
    };
    for (const auto text : rejected) EXPECT_EQ(parseInternetDateTime(text), std::nullopt) << text;
}

TEST(FormatInternetDateTime, WritesUtcToTheSecondAndReadsBack)
{
    const Timestamp instant = utc(2026, 12, 15, 6, 41, 0);
    EXPECT_EQ(formatInternetDateTime(instant), "2026-12-15T06:41:00Z");
    EXPECT_EQ(formatInternetDateTime(instant + milliseconds(999)), "2026-12-15T06:41:00Z");
    EXPECT_EQ(formatInternetDateTime(utc(1969, 12, 31, 23, 59, 59)), "1969-12-31T23:59:59Z");
    EXPECT_EQ(parseInternetDateTime(formatInternetDateTime(instant)), instant);
}

}  // namespace
}  // namespace daruvel
