/*
 * Checks the order visibleStations gives for each sort mode, and which stations it lists. The
 * helpers build stations at signed distances along an east-west line, wrap them in an input and
 * reduce the result to ids, so expected orders read as short lists. Ties are followed down to feed
 * order. The reference location is then moved to show that it changes the order but not the
 * selection.
 */
#include "ranking/visible_stations.hpp"

#include "support/geodesy.hpp"
#include "support/station_generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace daruvel {
namespace {

using namespace std::chrono;

const Coordinate center{48.8566, 2.3522};
const Timestamp now = sys_days{2025y / March / 12} + 11h;

// Without updatedAt the price is undated, which matters for the updated sort.
Station station(std::int64_t id, Coordinate position, std::optional<double> price,
                std::optional<Timestamp> updatedAt = std::nullopt)
{
    Station s;
    s.id = id;
    s.latitude = position.latitude;
    s.longitude = position.longitude;
    if (price) s.prices.set({FuelType::gazole, *price, updatedAt});
    return s;
}

// Kilometres east (positive) or west (negative) of the search centre.
Coordinate east(double km)
{
    // The sign only picks the direction, so pointAt receives a distance that is not negative.
    return testing::pointAt(center, km < 0 ? -90 : 90, std::abs(km));
}

std::vector<std::int64_t> ids(const std::vector<const Station*>& stations)
{
    std::vector<std::int64_t> result;
    for (const Station* s : stations) result.push_back(s->id);
    return result;
}

// The input holds a span, not a copy, so the stations passed in must outlive it. The age limit is
// cleared, but the default 10 km radius still applies, which is why the hand-placed stations stay
// within 10 km of the centre.
RankingInput inputFor(std::span<const Station> stations, SortMode sort)
{
    RankingInput input{stations, {}, center, std::nullopt, 50, 6.5, now};
    input.filters.maxAgeDays.reset();
    input.filters.sort = sort;
    return input;
}

TEST(VisibleStations, EqualPricesGoNearestToTheUserFirst)
{
    const std::vector<Station> stations{
        station(1, east(-3), 1.80),  // near the centre, far from the user
        station(2, east(6), 1.80),   // far from the centre, near the user
        station(3, east(-9), 1.75),
        station(4, east(6), 1.80),  // same place as 2: feed order decides
        station(5, east(0), 1.85),
    };
    RankingInput input = inputFor(stations, SortMode::price);
    // 1.75 comes first and 1.85 last. The three at 1.80 follow their distance from the centre, 3,
    // 6 and 6 km, and feed order puts 2 before 4.
    EXPECT_EQ(ids(visibleStations(input)), (std::vector<std::int64_t>{3, 1, 2, 4, 5}));

    // Seen from here, 2 and 4 are 1 km away and 1 is 10 km away, so the tie at 1.80 turns round.
    input.referenceLocation = east(7);
    EXPECT_EQ(ids(visibleStations(input)), (std::vector<std::int64_t>{3, 2, 4, 1, 5}));
}

TEST(VisibleStations, DistanceIsMeasuredFromTheUserWhenKnown)
{
    const std::vector<Station> stations{
        station(1, east(-3), 1.80),
        station(2, east(6), 1.70),
        station(3, east(-1), 1.90),
        station(4, east(-1), 1.60),
    };
    RankingInput input = inputFor(stations, SortMode::distance);
    // Stations 3 and 4 are at the same place and keep feed order although 4 is cheaper: price does
    // not break a tie in distance.
    EXPECT_EQ(ids(visibleStations(input)), (std::vector<std::int64_t>{3, 4, 1, 2}));

    input.referenceLocation = east(7);
    EXPECT_EQ(ids(visibleStations(input)), (std::vector<std::int64_t>{2, 3, 4, 1}));
}

TEST(VisibleStations, UpdatedPutsUndatedPricesLast)
{
    const std::vector<Station> stations{
        station(1, east(1), 1.80),  // undated
        station(2, east(2), 1.80, now - hours(5)),
        station(3, east(3), 1.80, now - hours(1)),
        station(4, east(4), 1.80),                  // undated
        station(5, east(5), 1.80, now - hours(5)),  // same date as 2
        station(6, east(6), 1.80, now + hours(2)),  // future
    };
    // Newest first, with the future date ahead of all past ones. Within the equal dates 2 and 5,
    // and the undated 1 and 4, feed order and nearest first agree.
    EXPECT_EQ(ids(visibleStations(inputFor(stations, SortMode::updated))),
              (std::vector<std::int64_t>{6, 3, 2, 5, 1, 4}));
}

TEST(VisibleStations, FullTankWeighsTheTripAgainstThePrice)
{
    // 50 l and 6.5 l/100 km: 10 km away at 1.70 costs 87.21 €, 0.5 km away at 1.72 86.11 €.
    const std::vector<Station> stations{station(1, east(10), 1.70), station(2, east(0.5), 1.72),
                                        station(3, east(-0.5), 1.72)};
    EXPECT_EQ(ids(visibleStations(inputFor(stations, SortMode::price))),
              (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(ids(visibleStations(inputFor(stations, SortMode::fullTank))),
              (std::vector<std::int64_t>{2, 3, 1}));

    RankingInput fromTheFarSide = inputFor(stations, SortMode::fullTank);
    // The user now stands at station 1, which costs 50 × 1.70 = 85 €. Station 2 is 9.5 km away and
    // comes to about 88.12 €, station 3 at 10.5 km to about 88.35 €.
    fromTheFarSide.referenceLocation = east(10);
    EXPECT_EQ(ids(visibleStations(fromTheFarSide)), (std::vector<std::int64_t>{1, 2, 3}));
}

// Distances a few centimetres apart, and equal ones, are settled by the exact geodesic.
TEST(VisibleStations, NearlyEqualDistancesSortExactly)
{
    const std::vector<Station> stations{
        station(1, east(5.00009), 1.80),  station(2, east(5.00005), 1.80),
        station(3, east(-5.00007), 1.80), station(4, east(5.00005), 1.80),  // same place as 2
        station(5, east(4.99), 1.80),
    };
    // The closest gaps are 2 cm: 5.00005, 5.00007 and 5.00009 km. With one price for all, the
    // price and full tank sorts also come down to distance.
    const std::vector<std::int64_t> nearestFirst{5, 2, 4, 3, 1};
    for (SortMode sort : {SortMode::distance, SortMode::price, SortMode::fullTank}) {
        EXPECT_EQ(ids(visibleStations(inputFor(stations, sort))), nearestFirst) << rawValue(sort);
    }
}

TEST(VisibleStations, NeverListsAStationWithoutThePrice)
{
    const std::vector<Station> stations{station(1, east(1), std::nullopt),
                                        station(2, east(2), 1.8)};
    for (SortMode sort : allSortModes) {
        RankingInput input = inputFor(stations, sort);
        // With shortages shown and a wide radius, the missing price is the only thing that can
        // remove station 1.
        input.filters.hideShortages = false;
        input.filters.radiusKm = 1000;
        EXPECT_EQ(ids(visibleStations(input)), (std::vector<std::int64_t>{2})) << rawValue(sort);
    }
}

TEST(VisibleStations, ReferenceLocationReordersButNeverFilters)
{
    const std::vector<Station> stations = testing::generateStations(11, 2000, center, now);
    for (SortMode sort : allSortModes) {
        RankingInput input{stations, {}, center, std::nullopt, 50, 6.5, now};
        input.filters.sort = sort;
        const std::vector<std::int64_t> fromCenter = ids(visibleStations(input));
        // This point lies outside the search radius around the centre. If the radius followed the
        // user, the two lists would hold different stations.
        input.referenceLocation = east(30);
        const std::vector<std::int64_t> fromUser = ids(visibleStations(input));

        // Shows that the move really changed the order, so the permutation check below compares
        // two different lists. The updated sort puts dates first and is left out.
        if (sort != SortMode::updated) {
            EXPECT_NE(fromCenter, fromUser) << rawValue(sort);
        }
        EXPECT_TRUE(std::ranges::is_permutation(fromCenter, fromUser)) << rawValue(sort);
    }
}

}  // namespace
}  // namespace daruvel
