#include "ranking/favorite_rows.hpp"

#include <algorithm>

namespace daruvel {

namespace {

// Above any real pump price, so unpriced favourites go last.
constexpr double missingPrice = 99.0;

}  // namespace

std::vector<const Station*> favoriteRows(std::span<const Station> stations,
                                         const std::set<std::int64_t>& ids, FuelType fuel)
{
    std::vector<const Station*> rows;
    for (const Station& station : stations) {
        if (ids.contains(station.id)) rows.push_back(&station);
    }
    std::ranges::stable_sort(rows, {}, [fuel](const Station* station) {
        return station->price(fuel).value_or(missingPrice);
    });
    return rows;
}

}  // namespace daruvel
