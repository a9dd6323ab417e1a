#include "storage/load_changes.hpp"

#include "storage/column_values.hpp"

#include <algorithm>

namespace daruvel {
namespace {

// The current prices as kept: prices in thousandths, times in seconds.
FuelPrices asStored(const FuelPrices& prices)
{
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

// The rows of a table `alias` whose `idColumn` is one of a JSON array of ids: a join, which
// unlike IN needs no temporary index of the ids.
SqliteStatement selectListed(SqliteConnection& connection, std::string_view columns,
                             std::string_view table, std::string_view idColumn,
                             std::string_view ids)
{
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
    std::vector<const Station*> byId;
    byId.reserve(stations.size());
    for (const Station& station : stations) byId.push_back(&station);
    std::stable_sort(byId.begin(), byId.end(),
                     [](const Station* a, const Station* b) { return a->id < b->id; });
    const auto firstListing = [&byId](std::int64_t id) {
        return static_cast<std::size_t>(
            std::lower_bound(
                byId.begin(), byId.end(), id,
                [](const Station* station, std::int64_t wanted) { return station->id < wanted; }) -
            byId.begin());
    };
    const std::string ids = stationIdList(stations);

    std::vector<FuelPrices> storedPrices(byId.size());
    auto prices = selectListed(connection, "station_id, fuel, price_millis, updated_at",
                               "current_price", "station_id", ids);
    while (prices.step()) {
        if (const auto price = currentPriceIn(prices, 1))
            storedPrices[firstListing(prices.integer(0))].set(*price);
    }
    std::vector<StationRow> rows;
    rows.reserve(byId.size());
    for (const Station* station : byId) rows.emplace_back(*station, schedules);
    std::vector<bool> asStoredRow(byId.size());
    auto storedRows = selectListed(connection, stationColumns, "station", "id", ids);
    while (storedRows.step()) {
        const std::size_t listing = firstListing(storedRows.integer(0));
        asStoredRow[listing] = rows[listing].isStoredIn(storedRows);
    }

    LoadChanges changes;
    for (std::size_t i = 0; i < byId.size(); ++i) {
        const Station& station = *byId[i];
        const bool repeated = i > 0 && byId[i - 1]->id == station.id;
        const FuelPrices before = repeated ? asStored(byId[i - 1]->prices) : storedPrices[i];
        for (FuelType fuel : allFuelTypes) {
            if (station.prices[fuel] != before[fuel])
                changes.prices.push_back({station.id, fuel, station.prices[fuel]});
        }
        if (repeated || !asStoredRow[i]) changes.rows.push_back(std::move(rows[i]));
    }
    return changes;
}

std::string stationIdList(std::span<const Station> stations)
{
    std::vector<std::int64_t> ids;
    ids.reserve(stations.size());
    for (const Station& station : stations) ids.push_back(station.id);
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
