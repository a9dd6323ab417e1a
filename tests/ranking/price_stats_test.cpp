/*
 * Feeds small station lists to stats and compares the lowest price, highest price, mean and number
 * of priced stations. Each list goes in both as stations and as pointers to them, and both forms
 * must give the same answer.
 */
#include "ranking/price_stats.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace daruvel {
namespace {

// The e85 price is set even without a gazole price, so an unpriced station here still has some
// price and must be left out for gazole alone.
Station priced(std::optional<double> gazole)
{
    Station station;
    if (gazole) station.prices.set({FuelType::gazole, *gazole, std::nullopt});
    station.prices.set({FuelType::e85, 0.9, std::nullopt});
    return station;
}

TEST(PriceStats, OverTheStationsPricedForTheFuel)
{
    const struct {
        const char* name;
        std::vector<Station> stations;
        std::optional<PriceStats> expected;
    } cases[] = {
        {"empty", {}, std::nullopt},
        {"none priced", {priced(std::nullopt), priced(std::nullopt)}, std::nullopt},
        {"single", {priced(1.859)}, PriceStats{1.859, 1.859, 1.859, 1}},
        {"some unpriced",
         {priced(1.90), priced(std::nullopt), priced(1.70), priced(1.80)},
         PriceStats{1.70, 1.90, (1.90 + 1.70 + 1.80) / 3, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stats(c.stations, FuelType::gazole), c.expected) << c.name;
        std::vector<const Station*> pointers;
        for (const Station& s : c.stations) pointers.push_back(&s);
        EXPECT_EQ(stats(pointers, FuelType::gazole), c.expected) << c.name;
    }
    // All four stations carry e85, so the count is 4 where gazole gives 3.
    EXPECT_EQ(stats(cases[3].stations, FuelType::e85), (PriceStats{0.9, 0.9, 0.9, 4}));
    EXPECT_EQ(stats(cases[3].stations, FuelType::sp98), std::nullopt);
}

}  // namespace
}  // namespace daruvel
