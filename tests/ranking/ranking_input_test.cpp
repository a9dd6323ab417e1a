/*
 * Checks which point distances start from and what a fill costs once the trip is added. The inputs
 * hold a 50 litre tank and a consumption of 6.5 l/100 km.
 */
#include "ranking/ranking_input.hpp"

#include "support/geodesy.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

// The two places are hundreds of kilometres apart, so measuring from the wrong one cannot pass the
// 4 km check below.
const Coordinate center{48.8566, 2.3522};
const Coordinate user{45.764, 4.8357};

Station stationAt(Coordinate position, std::optional<double> price)
{
    Station station;
    station.latitude = position.latitude;
    station.longitude = position.longitude;
    if (price) station.prices.set({FuelType::gazole, *price, std::nullopt});
    return station;
}

TEST(RankingInput, DistancesAreMeasuredFromTheUserWhenKnown)
{
    const Station there = stationAt(testing::pointAt(user, 0, 4), 1.8);
    RankingInput input{{}, {}, center, std::nullopt, 50, 6.5, {}};
    EXPECT_EQ(distanceOrigin(input), center);
    EXPECT_EQ(distanceKm(input, there), distanceKm(center, Coordinate::of(there)));

    // Once a reference location is set, it replaces the search centre as origin.
    input.referenceLocation = user;
    EXPECT_EQ(distanceOrigin(input), user);
    EXPECT_NEAR(distanceKm(input, there), 4, 1e-9);
}

TEST(RankingInput, RealCostAddsTheRoundTrip)
{
    RankingInput input{{}, {}, center, std::nullopt, 50, 6.5, {}};
    const Station tenKm = stationAt(testing::pointAt(center, 30, 10), 1.80);
    // 1.3 l for 20 km plus 50 l, at 1.80 €.
    EXPECT_NEAR(*realCost(input, tenKm), 92.34, 1e-9);
    // Without a trip only the tank remains: 50 × 1.80 = 90.
    EXPECT_NEAR(*realCost(input, stationAt(center, 1.80)), 90.0, 1e-9);
    EXPECT_EQ(realCost(input, stationAt(center, std::nullopt)), std::nullopt);

    // The station is priced for gazole only, so another chosen fuel leaves no cost.
    input.filters.fuel = FuelType::sp98;
    EXPECT_EQ(realCost(input, tenKm), std::nullopt);
}

}  // namespace
}  // namespace daruvel
