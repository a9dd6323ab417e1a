/*
 * Keeps stations, their current prices, a price history and the last search in one SQLite
 * database. storeLoad() and storeImported() each work in a single transaction, so a failure leaves
 * nothing half stored; both write a station's row before its current prices and add history
 * through PriceRecorder. A load overwrites what it finds changed, whereas an import adds missing
 * stations and replaces only older prices. On the way out, station queries share readStations(),
 * which fetches each station's prices as well, and price queries share readPrices().
 */
#include "storage/station_database.hpp"

#include "model/internet_date_time.hpp"
#include "model/raw_value.hpp"
#include "storage/column_values.hpp"
#include "storage/database_file.hpp"
#include "storage/load_changes.hpp"
#include "storage/load_storings.hpp"
#include "storage/schema.hpp"
#include "storage/station_columns.hpp"
#include "storage/station_row.hpp"

#include <algorithm>
#include <cmath>

namespace daruvel {
namespace {

// Adds a price row unless the same price with the same update time is already recorded.
class PriceRecorder {
public:
    // Both statements are prepared once and reused for every price recorded. `updated_at IS ?3`
    // also matches NULL with NULL, which `=` never does, so an undated price is not added again at
    // each load.
    explicit PriceRecorder(SqliteConnection& connection)
        : known_(connection.prepare(
              "SELECT 1 FROM price_history WHERE station_id = ?1 AND fuel = ?2 "
              "AND updated_at IS ?3 AND price_millis = ?4 LIMIT 1")),
          insert_(connection.prepare(
              "INSERT INTO price_history (station_id, fuel, price_millis, updated_at, recorded_at) "
              "VALUES (?1, ?2, ?3, ?4, ?5)"))
    {
    }

    // The price is part of the match: a new price under an update time already recorded still gets
    // its own row.
    void record(std::int64_t stationId, const FuelPrice& price, Timestamp recordedAt)
    {
        std::optional<std::int64_t> updatedAt;
        if (price.updatedAt) updatedAt = unixSeconds(*price.updatedAt);
        known_.bind(1, stationId).bind(2, rawValue(price.fuel)).bind(3, updatedAt);
        known_.bind(4, millis(price.price));
        const bool known = known_.step();
        // The reset comes before the return: a statement stopped on a row refuses new bindings,
        // and the next call would throw.
        known_.reset();
        if (known) return;
        insert_.bind(1, stationId).bind(2, rawValue(price.fuel)).bind(3, millis(price.price));
        insert_.bind(4, updatedAt).bind(5, unixSeconds(recordedAt));
        insert_.run();
        ++added_;
    }

    std::size_t added() const { return added_; }

private:
    SqliteStatement known_;
    SqliteStatement insert_;
    std::size_t added_ = 0;
};

// The thirteen values are those of stationColumns, which must therefore name twelve columns, then
// storing_id. `onConflict` says what happens to a station already there.
std::string insertStation(std::string_view onConflict)
{
    return "INSERT INTO station (" + std::string(stationColumns) +
           ", storing_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) "
           "ON CONFLICT (id) " +
           std::string(onConflict);
}

// The stations meeting `condition`, with their storage time, as readStations reads them.
std::string storedStations(std::string_view condition)
{
    return "SELECT " + std::string(stationColumns) + ", stored_at FROM stored_station " +
           std::string(condition);
}

std::optional<std::int64_t> updateSeconds(const FuelPrice& price)
{
    if (!price.updatedAt) return std::nullopt;
    return unixSeconds(*price.updatedAt);
}

void bindCurrentPrice(SqliteStatement& statement, std::int64_t stationId, const FuelPrice& price)
{
    statement.bind(1, stationId).bind(2, rawValue(price.fuel)).bind(3, millis(price.price));
    statement.bind(4, updateSeconds(price));
}

// Of a station's changes, the one per fuel that the current price ends as: the latest dated
// one, the first of equals (an undated one only without any dated). One statement a fuel,
// not one a change: a year of a station's history holds hundreds.
FuelPrices newestPerFuel(std::span<const FuelPrice> changes)
{
    FuelPrices newest;
    for (const FuelPrice& change : changes) {
        const auto& kept = newest[change.fuel];
        // An undated change counts as 0. With changes undated, 200 and 200, the undated one is
        // kept for want of another, the first 200 replaces it as 200 > 0, and the second does not,
        // as 200 > 200 is false.
        if (!kept || updateSeconds(change).value_or(0) > updateSeconds(*kept).value_or(0))
            newest.set(change);
    }
    return newest;
}

// The prices a station has in the database, at the precision they are kept in.
FuelPrices currentPrices(SqliteStatement& select, std::int64_t stationId)
{
    FuelPrices prices;
    // `select` takes the station as ?1 and gives the price columns from column 0. One statement
    // serves all the stations of a read, so it is reset at the end for the next one.
    select.bind(1, stationId);
    while (select.step()) {
        if (const auto price = currentPriceIn(select, 0)) prices.set(*price);
    }
    select.reset();
    return prices;
}

}  // namespace

StationDatabase::StationDatabase(const std::filesystem::path& directory)
    : StationDatabase(openDatabaseIn(directory))
{
}

StationDatabase::StationDatabase(OpenedDatabase opened)
    : file_(std::move(opened.file)),
      connection_(std::move(opened.connection)),
      setAside_(std::move(opened.setAside))
{
}

StoreCounts StationDatabase::storeLoad(std::span<const Station> stations, Timestamp storedAt,
                                       const std::optional<StoredSearch>& search)
{
    SqliteTransaction transaction(connection_);
    // Most stations and prices are those of the load before: only what changed is written,
    // and the time of their storing, which most share, renewed.
    ScheduleTexts schedules;
    // Compared inside the transaction: the write lock is already held, so no other process can
    // change the rows between this comparison and the writes.
    const LoadChanges changes = loadChanges(connection_, stations, schedules);
    LoadStorings storings(connection_, changes.stations, storedAt);
    auto upsert = connection_.prepare(insertStation(
        "DO UPDATE SET latitude = excluded.latitude, longitude = excluded.longitude, "
        "address = excluded.address, city = excluded.city, postal_code = excluded.postal_code, "
        "department = excluded.department, is_highway = excluded.is_highway, "
        "is_24h = excluded.is_24h, services = excluded.services, "
        "shortages = excluded.shortages, schedule = excluded.schedule, "
        "storing_id = excluded.storing_id"));
    std::vector<std::int64_t> moved;
    for (const ListedStation& listed : changes.stations) {
        const std::int64_t storing = storings.storingOf(listed);
        if (listed.changed) {
            listed.row.bind(upsert, storing);
            upsert.run();
        } else if (storing != listed.storing) {
            // Same contents but another storing: only the id is noted here, and the whole batch is
            // handed over after the loop instead of writing each row in full.
            moved.push_back(listed.row.station().id);
        }
    }
    storings.moveToOwn(std::move(moved));
    auto setPrice = connection_.prepare(
        "INSERT OR REPLACE INTO current_price (station_id, fuel, price_millis, updated_at) "
        "VALUES (?1, ?2, ?3, ?4)");
    auto clearPrice =
        connection_.prepare("DELETE FROM current_price WHERE station_id = ?1 AND fuel = ?2");
    PriceRecorder history(connection_);
    for (const CurrentPriceChange& change : changes.prices) {
        // A change without a price removes the current row; the history keeps what it has and
        // gains nothing.
        if (!change.price) {
            clearPrice.bind(1, change.stationId).bind(2, rawValue(change.fuel)).run();
            continue;
        }
        bindCurrentPrice(setPrice, change.stationId, *change.price);
        setPrice.run();
        history.record(change.stationId, *change.price, storedAt);
    }
    // The fixed id 1 makes each search replace the one before. A load without a search leaves the
    // stored one as it is.
    if (search) {
        auto replace = connection_.prepare(
            "INSERT OR REPLACE INTO last_search "
            "(id, latitude, longitude, radius_km, place_name, searched_at) "
            "VALUES (1, ?1, ?2, ?3, ?4, ?5)");
        replace.bind(1, search->center.latitude).bind(2, search->center.longitude);
        replace.bind(3, search->radiusKm).bind(4, search->placeName);
        replace.bind(5, unixSeconds(search->searchedAt)).run();
    }
    transaction.commit();
    // The first count is of the stations given, changed or not; the second is of history rows
    // really added.
    return {stations.size(), history.added()};
}

StoreCounts StationDatabase::storeImported(std::span<const ImportedStation> stations,
                                           Timestamp importedAt)
{
    SqliteTransaction transaction(connection_);
    auto insert = connection_.prepare(insertStation("DO NOTHING"));
    ScheduleTexts schedules;
    // Comes before the loop because the inserted rows need its id. Whether any row took it is
    // known only after the loop, hence the removeUnusedStoring() call there.
    const std::int64_t storing = addStoring(connection_, importedAt);
    // A price replaces the current one only when it is newer: an old file changes nothing
    // the feed said since. Current prices go only with a station row.
    auto setPrice = connection_.prepare(
        "INSERT INTO current_price (station_id, fuel, price_millis, updated_at) "
        "SELECT ?1, ?2, ?3, ?4 WHERE EXISTS (SELECT 1 FROM station WHERE id = ?1) "
        "ON CONFLICT (station_id, fuel) DO UPDATE SET "
        "price_millis = excluded.price_millis, updated_at = excluded.updated_at "
        "WHERE excluded.updated_at > coalesce(current_price.updated_at, 0)");
    PriceRecorder history(connection_);
    for (const ImportedStation& imported : stations) {
        if (imported.located) {
            StationRow(imported.station, schedules).bind(insert, storing);
            insert.run();
        }
        // History is recorded for each change, even of a station that is not located; the current
        // price is stricter, its EXISTS test writing nothing for a station without a row.
        for (const FuelPrice& change : imported.changes)
            history.record(imported.station.id, change, importedAt);
        const FuelPrices newest = newestPerFuel(imported.changes);
        for (const FuelType fuel : allFuelTypes) {
            if (!newest[fuel]) continue;
            // On a conflict only a later date wins: against a stored 300, a change at 300 or an
            // undated one alters nothing, as 300 > 300 is false and NULL > 300 is not true.
            bindCurrentPrice(setPrice, imported.station.id, *newest[fuel]);
            setPrice.run();
        }
    }
    removeUnusedStoring(connection_, storing);
    transaction.commit();
    return {stations.size(), history.added()};
}

std::vector<StoredStation> StationDatabase::readStations(SqliteStatement& statement)
{
    // Prepared once for all rows. `statement` has to come bound and not yet stepped, with its
    // columns in the order of storedStations(), the storage time being column 12.
    auto prices = connection_.prepare(
        "SELECT fuel, price_millis, updated_at FROM current_price WHERE station_id = ?1");
    std::vector<StoredStation> stored;
    while (statement.step()) {
        Station station;
        station.id = statement.integer(0);
        station.latitude = statement.real(1);
        station.longitude = statement.real(2);
        station.address = statement.text(3);
        station.city = statement.text(4);
        station.postalCode = statement.text(5);
        if (!statement.isNull(6)) station.department = statement.text(6);
        station.isHighway = statement.integer(7) != 0;
        station.is24h = statement.integer(8) != 0;
        station.services = servicesFromColumn(statement.text(9));
        station.temporaryShortages = fuelSetFromColumn(statement.text(10));
        // NULL and an unreadable text both leave the schedule absent, so one malformed schedule
        // does not fail the whole read.
        if (!statement.isNull(11)) station.schedule = scheduleFromColumn(statement.text(11));
        station.prices = currentPrices(prices, station.id);
        stored.push_back({std::move(station), fromUnixSeconds(statement.integer(12))});
    }
    return stored;
}

std::vector<StoredStation> StationDatabase::stationsNear(Coordinate center, double radiusKm)
{
    // A latitude band first (indexed), a longitude band next, the geodesic distance last.
    constexpr double kmPerDegree = 111.0;
    // The band is slightly wide, leaving the decision to the exact distance: 10 km gives 10 / 111
    // * 1.01, about 0.091 degrees each way.
    const double latitudeSpan = radiusKm / kmPerDegree * 1.01;
    // Degrees of longitude shrink towards the poles: at latitude 60 the cosine is 0.5 and the span
    // doubles. The floor of 0.01 keeps the division below from one by almost zero.
    const double cosine = std::max(std::cos(center.latitude * M_PI / 180), 0.01);
    const double longitudeSpan = latitudeSpan / cosine;
    auto select = connection_.prepare(
        storedStations("WHERE latitude BETWEEN ?1 AND ?2 AND longitude BETWEEN ?3 AND ?4"));
    select.bind(1, center.latitude - latitudeSpan).bind(2, center.latitude + latitudeSpan);
    select.bind(3, center.longitude - longitudeSpan).bind(4, center.longitude + longitudeSpan);
    auto candidates = readStations(select);

    std::vector<std::pair<double, StoredStation>> near;
    for (auto& candidate : candidates) {
        const double distance = distanceKm(center, Coordinate::of(candidate.station));
        if (distance <= radiusKm) near.emplace_back(distance, std::move(candidate));
    }
    // Only the distances are compared, and stations equally far keep the order the query gave
    // them.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<StoredStation> stations;
    stations.reserve(near.size());
    for (auto& entry : near) stations.push_back(std::move(entry.second));
    return stations;
}

std::optional<StoredArea> StationDatabase::storedArea(Coordinate center, double radiusKm)
{
    auto near = stationsNear(center, radiusKm);
    if (near.empty()) return std::nullopt;
    StoredArea area{{}, near.front().storedAt};
    area.stations.reserve(near.size());
    for (StoredStation& stored : near) {
        // The area is only as fresh as its oldest station: with stations stored at 500 and 300, it
        // dates from 300.
        area.storedAt = std::min(area.storedAt, stored.storedAt);
        area.stations.push_back(std::move(stored.station));
    }
    return area;
}

std::optional<StoredStation> StationDatabase::station(std::int64_t id)
{
    auto select = connection_.prepare(storedStations("WHERE id = ?1"));
    select.bind(1, id);
    auto stations = readStations(select);
    if (stations.empty()) return std::nullopt;
    return std::move(stations.front());
}

std::optional<StoredSearch> StationDatabase::lastSearch()
{
    auto select = connection_.prepare(
        "SELECT latitude, longitude, radius_km, place_name, searched_at FROM last_search");
    if (!select.step()) return std::nullopt;
    StoredSearch search{{select.real(0), select.real(1)}, select.real(2), std::nullopt,
                        fromUnixSeconds(select.integer(4))};
    if (!select.isNull(3)) search.placeName = select.text(3);
    return search;
}

std::vector<PricePoint> StationDatabase::priceSeries(std::int64_t stationId, FuelType fuel,
                                                     Timestamp from)
{
    // A price dated exactly `from` belongs here and not to priceBefore(), whose test is strict, so
    // the two called with the same time share no row. `id` settles equal times.
    return readPrices(stationId, fuel, from, "at >= ?3 ORDER BY at, id");
}

std::optional<PricePoint> StationDatabase::priceBefore(std::int64_t stationId, FuelType fuel,
                                                       Timestamp at)
{
    // Newest first with a limit of one: among equal times the highest id wins, the one
    // priceSeries() would list last.
    auto last = readPrices(stationId, fuel, at, "at < ?3 ORDER BY at DESC, id DESC LIMIT 1");
    if (last.empty()) return std::nullopt;
    return last.front();
}

std::vector<PricePoint> StationDatabase::readPrices(std::int64_t stationId, FuelType fuel,
                                                    Timestamp at, std::string_view condition)
{
    // A price without an update time is placed at the time it was recorded. `condition` is SQL
    // text that refers to that time as `at` and to the bound one as ?3, and it brings its own
    // order.
    auto select = connection_.prepare(
        "SELECT coalesce(updated_at, recorded_at) AS at, price_millis FROM price_history "
        "WHERE station_id = ?1 AND fuel = ?2 AND " +
        std::string(condition));
    select.bind(1, stationId).bind(2, rawValue(fuel)).bind(3, unixSeconds(at));
    std::vector<PricePoint> prices;
    while (select.step()) {
        prices.push_back({fromUnixSeconds(select.integer(0)), fromMillis(select.integer(1))});
    }
    return prices;
}

}  // namespace daruvel
