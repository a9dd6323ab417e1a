/*
 * Checks how priceHistory turns recorded price changes into one price per Paris day, with the
 * lowest and highest price and the number of days for the "lowest" badge. Each test passes a
 * series in time order, the start of the period and the present moment, which is noon on 16
 * December throughout.
 */
#include "storage/price_history.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

using namespace std::chrono;

// Noon in Paris (winter) of a December 2026 day.
Timestamp noon(int day, int hour = 12)
{
    // Paris is one hour ahead of UTC in December, so noon(10, 18), 18:00 in Paris, is 17:00 UTC.
    return sys_days(year(2026) / 12 / day) + hours(hour - 1);
}

const Timestamp december = sys_days(year(2026) / 12 / 1);

std::vector<double> dailyPrices(const PriceHistory& history)
{
    std::vector<double> prices;
    for (const DailyPrice& day : history.days) prices.push_back(day.price);
    return prices;
}

// A history needs at least one change of price: a single record, or the same price confirmed
// later, gives none.
TEST(PriceHistory, NothingRecordedGivesNoHistory)
{
    EXPECT_EQ(priceHistory({}, december, noon(16)), std::nullopt);
    const PricePoint once[] = {{noon(10), 1.75}};
    EXPECT_EQ(priceHistory(once, december, noon(16)), std::nullopt);
    const PricePoint unchanged[] = {{noon(10), 1.75}, {noon(12), 1.75}};
    EXPECT_EQ(priceHistory(unchanged, december, noon(16)), std::nullopt);
}

TEST(PriceHistory, CarriesEachPriceToTheNextChangeOneValuePerParisDay)
{
    const std::vector<PricePoint> series{
        {noon(10), 1.800},
        {noon(10, 18), 1.790},  // the day's last price counts for that day
        {noon(13), 1.820},
        // 00:30 on the 15th in Paris is still the 14th in UTC: it is the 15th's price.
        {sys_days(year(2026) / 12 / 14) + hours(23) + minutes(30), 1.750},
    };
    const auto history = priceHistory(series, december, noon(16));
    ASSERT_TRUE(history);
    EXPECT_EQ(history->days.front().day, year(2026) / 12 / 10);
    EXPECT_EQ(history->days.back().day, year(2026) / 12 / 16);
    // Day by day from the 10th to the 16th: 1.790 holds until the 12th, 1.820 on the 13th and
    // 14th, 1.750 from the 15th. The 1.800 of the 10th gives way to that evening's price.
    EXPECT_EQ(dailyPrices(*history),
              (std::vector<double>{1.790, 1.790, 1.790, 1.820, 1.820, 1.750, 1.750}));
    EXPECT_DOUBLE_EQ(history->low, 1.750);
    EXPECT_DOUBLE_EQ(history->high, 1.820);  // of the prices recorded, not of the days
}

// The only price before the period is 40 days older than 1 December, yet it fills the 12th and
// 13th and counts for the low.
TEST(PriceHistory, ThePriceInEffectAtTheStartOpensThePeriod)
{
    const std::vector<PricePoint> series{{noon(1) - days(40), 1.650}, {noon(14), 1.700}};
    const auto history = priceHistory(series, noon(12), noon(16));
    ASSERT_TRUE(history);
    EXPECT_EQ(history->days.front().day, year(2026) / 12 / 12);
    EXPECT_EQ(dailyPrices(*history), (std::vector<double>{1.650, 1.650, 1.700, 1.700, 1.700}));
    EXPECT_DOUBLE_EQ(history->low, 1.650);
}

// Days are counted with both ends included. A price of the 8th that follows a lower one gives 8 to
// 16, nine days; one of the 11th gives six, too few for a badge. With no lower price on record the
// count goes back to the first record, 1 to 16, sixteen days.
TEST(PriceHistory, TheBadgeCountsTheDaysBackToALowerPrice)
{
    const struct {
        const char* what;
        std::vector<PricePoint> series;
        std::optional<int> lowestForDays;
    } cases[] = {
        {"lowest since the first record", {{noon(1), 1.80}, {noon(5), 1.70}}, 16},
        {"a lower price nine days ago", {{noon(1), 1.60}, {noon(8), 1.70}}, 9},
        {"an equal price is no lower", {{noon(1), 1.70}, {noon(8), 1.80}, {noon(9), 1.70}}, 16},
        {"under a week says nothing", {{noon(1), 1.60}, {noon(11), 1.70}}, std::nullopt},
        {"a rise today", {{noon(1), 1.60}, {noon(16, 8), 1.70}}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto history = priceHistory(c.series, december, noon(16));
        ASSERT_TRUE(history) << c.what;
        EXPECT_EQ(history->lowestForDays, c.lowestForDays) << c.what;
    }
}

}  // namespace
}  // namespace daruvel
