#include "storage/schema.hpp"

#include <sqlite3.h>

#include <array>
#include <string>
#include <string_view>

namespace daruvel {
namespace {

// Step N takes a file from version N to N + 1. Steps are never edited once released: a
// change is a new step. Times are Unix seconds; prices thousandths of a euro, so that
// equal prices compare equal.
constexpr std::array<std::string_view, currentSchemaVersion> steps{
    R"sql(
    CREATE TABLE station (
        id INTEGER PRIMARY KEY,
        latitude REAL NOT NULL,
        longitude REAL NOT NULL,
        address TEXT NOT NULL,
        city TEXT NOT NULL,
        postal_code TEXT NOT NULL,
        department TEXT,
        is_highway INTEGER NOT NULL,
        is_24h INTEGER NOT NULL,
        services TEXT NOT NULL,
        shortages TEXT NOT NULL,
        schedule TEXT,
        stored_at INTEGER NOT NULL
    );
    CREATE INDEX station_by_latitude ON station (latitude);
    CREATE TABLE current_price (
        station_id INTEGER NOT NULL REFERENCES station (id) ON DELETE CASCADE,
        fuel TEXT NOT NULL,
        price_millis INTEGER NOT NULL,
        updated_at INTEGER,
        PRIMARY KEY (station_id, fuel)
    ) WITHOUT ROWID;
    CREATE TABLE price_history (
        id INTEGER PRIMARY KEY,
        station_id INTEGER NOT NULL,
        fuel TEXT NOT NULL,
        price_millis INTEGER NOT NULL,
        updated_at INTEGER,
        recorded_at INTEGER NOT NULL
    );
    CREATE INDEX price_history_by_station
        ON price_history (station_id, fuel, updated_at, price_millis);
    CREATE TABLE last_search (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        latitude REAL NOT NULL,
        longitude REAL NOT NULL,
        radius_km REAL NOT NULL,
        place_name TEXT,
        searched_at INTEGER NOT NULL
    );
    )sql",
    // Alerts: the rule (columns by kind: station, area or restock), then what the checks saw.
    // AUTOINCREMENT so that the number of a removed alert never names another one.
    R"sql(
    CREATE TABLE alert (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        kind TEXT NOT NULL,
        fuel TEXT NOT NULL,
        station_id INTEGER,
        latitude REAL,
        longitude REAL,
        radius_km REAL,
        place_name TEXT,
        below_millis INTEGER,
        freshness_days INTEGER NOT NULL,
        holds INTEGER NOT NULL,
        checked_at INTEGER,
        fired_at INTEGER,
        fired_station_id INTEGER,
        fired_price_millis INTEGER
    );
    )sql",
    // OpenStreetMap's names of stations, and the areas they were fetched for (to ask an area
    // again only once its names are old).
    R"sql(
    CREATE TABLE station_name (
        station_id INTEGER PRIMARY KEY,
        brand TEXT,
        name TEXT NOT NULL,
        fetched_at INTEGER NOT NULL
    );
    CREATE TABLE name_area (
        id INTEGER PRIMARY KEY,
        south REAL NOT NULL,
        west REAL NOT NULL,
        north REAL NOT NULL,
        east REAL NOT NULL,
        fetched_at INTEGER NOT NULL
    );
    )sql",
    // When each station was last stored, kept once for the stations stored together: a load
    // of the same stations renews one row rather than one a station. Stations that the loads
    // which last saw them stored at the same time share a storing; stored_station reads a
    // station with its time as the station table held it before.
    R"sql(
    CREATE TABLE storing (
        id INTEGER PRIMARY KEY,
        stored_at INTEGER NOT NULL
    );
    INSERT INTO storing (stored_at) SELECT DISTINCT stored_at FROM station;
    ALTER TABLE station ADD COLUMN storing_id INTEGER REFERENCES storing (id);
    UPDATE station
        SET storing_id = (SELECT id FROM storing WHERE storing.stored_at = station.stored_at);
    ALTER TABLE station DROP COLUMN stored_at;
    CREATE INDEX station_by_storing ON station (storing_id);
    CREATE VIEW stored_station AS
        SELECT station.id AS id, latitude, longitude, address, city, postal_code, department,
               is_highway, is_24h, services, shortages, schedule, stored_at
        FROM station JOIN storing ON storing.id = station.storing_id;
    )sql",
};

int userVersion(SqliteConnection& connection)
{
    auto statement = connection.prepare("PRAGMA user_version");
    statement.step();
    return static_cast<int>(statement.integer(0));
}

// The file's schema version; throws for a file made by a later version.
int knownVersion(SqliteConnection& connection)
{
    const int version = userVersion(connection);
    if (version > currentSchemaVersion) {
        throw SqliteError(SQLITE_CANTOPEN, "base de données d'une version plus récente (schéma " +
                                               std::to_string(version) + ")");
    }
    return version;
}

}  // namespace

void migrateSchema(SqliteConnection& connection, int version)
{
    // The usual case takes no write lock.
    if (knownVersion(connection) >= version) return;
    // Several processes may open a new file at once: each step reads the version again under
    // the write lock, so that only one of them makes it.
    for (;;) {
        SqliteTransaction transaction(connection);
        const int from = knownVersion(connection);
        if (from >= version) return;
        connection.execute(steps[static_cast<std::size_t>(from)]);
        // PRAGMA takes no parameters; the number is the program's own.
        connection.execute("PRAGMA user_version = " + std::to_string(from + 1));
        transaction.commit();
    }
}

}  // namespace daruvel
