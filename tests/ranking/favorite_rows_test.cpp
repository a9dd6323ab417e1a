/*
 * Checks that the favourites are picked out of the fetched stations and sorted by the price of the
 * chosen fuel. Ids alone are compared, which is enough to show both selection and order.
 */
#include "ranking/favorite_rows.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace daruvel {
namespace {

// The sp98 price falls as the id grows (1.99 for 1, 1.97 for 3), so sorting by that fuel reverses
// the ids.
Station station(std::int64_t id, std::optional<double> gazole)
{
    Station s;
    s.id = id;
    if (gazole) s.prices.set({FuelType::gazole, *gazole, std::nullopt});
    s.prices.set({FuelType::sp98, 2.0 - static_cast<double>(id) / 100, std::nullopt});
    return s;
}

std::vector<std::int64_t> ids(const std::vector<const Station*>& rows)
{
    std::vector<std::int64_t> result;
    for (const Station* row : rows) result.push_back(row->id);
    return result;
}

TEST(FavoriteRows, KeepsFavouritesCheapestFirstUnpricedLast)
{
    // Feed order; 5 is not a favourite.
    const std::vector<Station> stations{
        station(1, std::nullopt), station(2, 1.85), station(3, 1.79), station(4, std::nullopt),
        station(5, 1.50),         station(6, 1.85), station(7, 98.9),
    };
    // For gazole, 3 leads at 1.79, 2 and 6 tie at 1.85 and keep feed order, and 7 at 98.9 still
    // precedes the unpriced 1 and 4.
    const struct {
        const char* name;
        std::set<std::int64_t> favourites;
        FuelType fuel;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {"by price, ties and unpriced in feed order",
         {1, 2, 3, 4, 6, 7},
         FuelType::gazole,
         {3, 2, 6, 7, 1, 4}},
        {"another fuel", {1, 2, 3}, FuelType::sp98, {3, 2, 1}},
        {"no favourite fetched", {42}, FuelType::gazole, {}},
        {"no favourites", {}, FuelType::gazole, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(favoriteRows(stations, c.favourites, c.fuel)), c.expected) << c.name;
}

}  // namespace
}  // namespace daruvel
