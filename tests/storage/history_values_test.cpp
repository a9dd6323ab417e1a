#include "storage/history_values.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

using namespace std::chrono;

TEST(HistoryPrice, ReadsEurosAndThousandthsAlike)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.579", 1.579},  // 2022 on
        {"1579", 1.579},   // before 2022
        {"0.999", 0.999},  {"999", 0.999}, {"9.999", 9.999},
        // Read as they stand: the price band, not the reading, leaves them out.
        {"0", 0.0}, {"-1.5", -1.5}, {"100", 0.1}, {"99999999999999999999999", 1e20},
        {"", std::nullopt}, {"1,579", std::nullopt}, {"abc", std::nullopt},
        {"1.5e3", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto price = parseHistoryPrice(text);
        ASSERT_EQ(price.has_value(), expected.has_value()) << text;
        if (price) {
            EXPECT_DOUBLE_EQ(*price, *expected) << text;
        }
    }
}

TEST(ParseParisLocalTime, ReadsWallClockTimesAcrossTheDaylightSavingChanges)
{
    const auto utc = [](int month, int day, int hour, int minute) -> Timestamp {
        return sys_days(year(2023) / month / day) + hours(hour) + minutes(minute);
    };
    const std::pair<const char*, std::optional<Timestamp>> cases[] = {
        {"2023-01-15 12:00:00", utc(1, 15, 11, 0)},   // winter: UTC+1
        {"2023-07-15T12:00:00", utc(7, 15, 10, 0)},   // summer: UTC+2
        {"2023-03-26 01:59:00", utc(3, 26, 0, 59)},   // last minute of winter time
        {"2023-03-26 03:00:00", utc(3, 26, 1, 0)},    // first of summer time
        {"2023-03-26 02:30:00", utc(3, 26, 1, 30)},   // skipped: read with winter's offset
        {"2023-10-29 01:59:00", utc(10, 28, 23, 59)},
        {"2023-10-29 02:30:00", utc(10, 29, 0, 30)},  // repeated: the first, summer time
        {"2023-10-29 03:00:00", utc(10, 29, 2, 0)},
        {"2023-02-30 10:00:00", std::nullopt},
        {"2023-01-15 24:00:00", std::nullopt},
        {"2023-01-15", std::nullopt},
        {"2023-01-15 12:00:00+01:00", std::nullopt},
        // Files up to 2014 add microseconds, dropped.
        {"2023-01-15 12:00:00.795804", utc(1, 15, 11, 0)},
        {"2023-07-15T12:00:00.5", utc(7, 15, 10, 0)},
        {"2023-01-15 12:00:00.", std::nullopt},
        {"2023-01-15 12:00:00.79a", std::nullopt},
        {"2023-01-15 12:00:00.1234567890", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseParisLocalTime(text), expected) << text;
}

}  // namespace
}  // namespace daruvel
