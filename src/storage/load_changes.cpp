/*
 * Works out what storing a load would change, without writing anything. loadChanges() sorts the
 * listings by id, reads the matching rows and prices through selectListed(), then compares the
 * two. The sorted ids and changes.stations run in parallel, so a position found in one serves for
 * the other.
 */
#include "storage/load_changes.hpp"

#include "storage/column_values.hpp"

#include <algorithm>

namespace daruvel {
namespace {

// The current prices as kept: prices in thousandths, times in seconds.
FuelPrices asStored(const FuelPrices& prices)
{
    // Sends each price and time through the database's units and back, so that an earlier listing
    // compares as if it had been read from its row. A fuel without a price stays without one.
    FuelPrices stored;
    for (FuelType fuel : allFuelTypes) {
        const auto& price = prices[fuel];
        if (!price) continue;
        std::optional<Timestamp> updatedAt;
        if (price->updatedAt) updatedAt = fromUnixSeconds(unixSeconds(*price->updatedAt));
        stored.set({fuel, fromMillis(millis(price->price)), updatedAt});
    }
    return stored;
}

// The rows of `table` whose `idColumn` is one of a JSON array of ids: a join, which unlike
// IN needs no temporary index of the ids.
SqliteStatement selectListed(SqliteConnection& connection, std::string_view columns,
                             std::string_view table, std::string_view idColumn,
                             std::string_view ids)
{
    // The column and table names are pasted into the SQL, so they must be the program's own text;
    // only the ids are bound as a value.
    auto statement =
        connection.prepare("WITH listed (listed_id) AS (SELECT value FROM json_each(?1)) SELECT " +
                           std::string(columns) + " FROM listed JOIN " + std::string(table) +
                           " ON " + std::string(idColumn) + " = listed_id");
    statement.bind(1, ids);
    return statement;
}

}  // namespace

LoadChanges loadChanges(SqliteConnection& connection, std::span<const Station> stations,
                        ScheduleTexts& schedules)
{
    // In order of id, a station listed twice in the order of its listings.
    std::vector<const Station*> listings;
    listings.reserve(stations.size());
    for (const Station& station : stations) listings.push_back(&station);
    std::stable_sort(listings.begin(), listings.end(),
                     [](const Station* a, const Station* b) { return a->id < b->id; });
    LoadChanges changes;
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < listings.size(); ++i) {
        // Keeps the last listing of each id: for ids 7, 7, 9 the first is passed over and the
        // other two stay.
        if (i + 1 < listings.size() && listings[i + 1]->id == listings[i]->id) continue;
        // Starts as a new station, changed and without a storing; the loop over the stored rows
        // corrects this for those found.
        changes.stations.push_back({StationRow(*listings[i], schedules), true, std::nullopt});
        ids.push_back(listings[i]->id);
    }
    const auto indexOf = [&ids](std::int64_t id) {
        // Only valid for an id in the list, which holds here because the queries return listed
        // stations alone.
        return static_cast<std::size_t>(std::lower_bound(ids.begin(), ids.end(), id) - ids.begin());
    };
    const std::string idsList = idList(ids);

    std::vector<FuelPrices> storedPrices(ids.size());
    auto prices = selectListed(connection, "station_id, fuel, price_millis, updated_at",
                               "current_price", "station_id", idsList);
    while (prices.step()) {
        if (const auto price = currentPriceIn(prices, 1))
            storedPrices[indexOf(prices.integer(0))].set(*price);
    }
    auto rows = selectListed(connection, std::string(stationColumns) + ", storing_id", "station",
                             "id", idsList);
    while (rows.step()) {
        ListedStation& listed = changes.stations[indexOf(rows.integer(0))];
        listed.changed = !listed.row.isStoredIn(rows);
        // Column 12 is storing_id, placed right after stationColumns; a column added there shifts
        // this index.
        if (!rows.isNull(12)) listed.storing = rows.integer(12);
    }

    for (std::size_t i = 0; i < listings.size(); ++i) {
        const Station& station = *listings[i];
        // Listings of one station are neighbours after the sort, so the previous one is enough.
        // With 1.579 stored and listings at 1.599 then 1.579, both are changes; against the stored
        // row alone, the second would be missed and 1.599 would remain.
        const bool repeated = i > 0 && listings[i - 1]->id == station.id;
        const FuelPrices before =
            repeated ? asStored(listings[i - 1]->prices) : storedPrices[indexOf(station.id)];
        for (FuelType fuel : allFuelTypes) {
            // A fuel that is stored but missing from the listing differs too, and gives a change
            // without a price.
            if (station.prices[fuel] != before[fuel])
                changes.prices.push_back({station.id, fuel, station.prices[fuel]});
        }
    }
    return changes;
}

// Takes its own copy, as it sorts it and drops duplicates: 9, 7, 9 gives "[7,9]". No ids give
// "[]", which matches no rows.
std::string idList(std::vector<std::int64_t> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::string list = "[";
    for (const std::int64_t id : ids) {
        if (list.size() > 1) list += ',';
        list += std::to_string(id);
    }
    return list + ']';
}

}  // namespace daruvel
