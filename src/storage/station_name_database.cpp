/*
 * Keeps station names and the areas they were fetched for in two tables, written in one
 * transaction so that an area is on record only together with its names. fetchedAt tells whether a
 * box is already covered, store takes in a new fetch, and applyStoredNames fills in stations from
 * what names reads back.
 */
#include "storage/station_name_database.hpp"

#include "storage/column_values.hpp"
#include "storage/database_file.hpp"

namespace daruvel {

StationNameDatabase::StationNameDatabase(const std::filesystem::path& directory)
    : StationNameDatabase(openDatabaseIn(directory))
{
}

StationNameDatabase::StationNameDatabase(OpenedDatabase opened)
    : connection_(std::move(opened.connection)), setAside_(std::move(opened.setAside))
{
}

std::optional<Timestamp> StationNameDatabase::fetchedAt(const GeoBox& area)
{
    // max() without grouping gives one row even when no area matches, holding NULL, so the null
    // test is what detects an uncovered box. One stored area must hold the whole box: two that
    // cover it only together do not count.
    auto select = connection_.prepare(
        "SELECT max(fetched_at) FROM name_area "
        "WHERE south <= ?1 AND west <= ?2 AND north >= ?3 AND east >= ?4");
    select.bind(1, area.south).bind(2, area.west).bind(3, area.north).bind(4, area.east);
    if (!select.step() || select.isNull(0)) return std::nullopt;
    return fromUnixSeconds(select.integer(0));
}

void StationNameDatabase::store(const GeoBox& area, std::span<const Station> stations,
                                std::span<const StationName> names, Timestamp fetchedAt)
{
    SqliteTransaction transaction(connection_);
    // Every given station loses its row first, so one that is missing from `names` ends up without
    // a stored name.
    auto forget = connection_.prepare("DELETE FROM station_name WHERE station_id = ?1");
    for (const Station& station : stations)
        forget.bind(1, station.id).run();
    auto upsert = connection_.prepare(
        "INSERT OR REPLACE INTO station_name (station_id, brand, name, fetched_at) "
        "VALUES (?1, ?2, ?3, ?4)");
    for (const StationName& name : names) {
        upsert.bind(1, name.stationId).bind(2, name.brand).bind(3, name.name);
        upsert.bind(4, unixSeconds(fetchedAt)).run();
    }
    // An older area inside the new one says nothing the new one does not.
    auto covered = connection_.prepare(
        "DELETE FROM name_area WHERE south >= ?1 AND west >= ?2 AND north <= ?3 AND east <= ?4");
    // An area equal to the new one matches as well, so fetching the same box again replaces its
    // row instead of adding a second.
    covered.bind(1, area.south).bind(2, area.west).bind(3, area.north).bind(4, area.east).run();
    auto insert = connection_.prepare(
        "INSERT INTO name_area (south, west, north, east, fetched_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, area.south).bind(2, area.west).bind(3, area.north).bind(4, area.east);
    insert.bind(5, unixSeconds(fetchedAt)).run();
    transaction.commit();
}

std::vector<StationName> StationNameDatabase::names(std::span<const Station> stations)
{
    std::vector<StationName> found;
    auto select =
        connection_.prepare("SELECT brand, name FROM station_name WHERE station_id = ?1");
    // A station without a row is skipped, so the result can be shorter than the input; each entry
    // carries its id for matching.
    for (const Station& station : stations) {
        select.bind(1, station.id);
        if (select.step()) {
            found.push_back({station.id,
                             select.isNull(0) ? std::nullopt : std::optional(select.text(0)),
                             select.text(1)});
        }
        // The one statement serves every station, and SQLite refuses new bindings on a statement
        // that has been stepped but not reset.
        select.reset();
    }
    return found;
}

void StationNameDatabase::applyStoredNames(std::span<Station> stations)
{
    const auto stored = names(stations);
    applyNames(stations, stored);
}

}  // namespace daruvel
