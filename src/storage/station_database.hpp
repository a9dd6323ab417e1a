#pragma once

#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "model/coordinate.hpp"
#include "storage/database_file.hpp"
#include "storage/sqlite_connection.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// A search as the app last made it, to show its stored stations again at start-up.
struct StoredSearch {
    Coordinate center;
    double radiusKm = 0;
    std::optional<std::string> placeName;
    Timestamp searchedAt;

    friend bool operator==(const StoredSearch&, const StoredSearch&) = default;
};

// A station as the last load that saw it left it.
struct StoredStation {
    Station station;
    Timestamp storedAt;

    friend bool operator==(const StoredStation&, const StoredStation&) = default;
};

// One recorded price: when it was set (the feed's update time, else when it was stored).
struct PricePoint {
    Timestamp at;
    double price = 0;  // euros per litre

    friend bool operator==(const PricePoint&, const PricePoint&) = default;
};

// A station of a history file with every price change the file lists for it.
struct ImportedStation {
    Station station;  // without current prices
    std::vector<FuelPrice> changes;
    // false when the file gives no usable position: only its prices are kept, by id, until
    // the feed gives the station.
    bool located = true;
};

// The stored stations of an area, as a fallback for the feed: storedAt is the oldest of their
// storage times, so no station looks fresher than it is.
struct StoredArea {
    std::vector<Station> stations;  // nearest first
    Timestamp storedAt;

    friend bool operator==(const StoredArea&, const StoredArea&) = default;
};

struct StoreCounts {
    std::size_t stations = 0;
    std::size_t pricesAdded = 0;

    friend bool operator==(const StoreCounts&, const StoreCounts&) = default;
};

// The local database: every station seen, its last prices, and each price change.
//
// A price row is added unless that station already has that fuel at that price with that
// update time, so repeated loads and a second import of the same file add nothing.
// Every call that writes is one transaction: a killed process loses only the call under way.
//
// Values in, values out: one object per thread (SQLite's WAL lets the app read while the
// CLI writes). Throws SqliteError when the disk fails.
class StationDatabase {
public:
    static constexpr std::string_view fileName = "daruvel.sqlite";

    // Opens <directory>/daruvel.sqlite, creating the folder (0700) and the file when missing.
    // A file that is not a readable database is moved aside to
    // daruvel.sqlite.corrupt-<UTC time> (with its journal) and a new one is made.
    explicit StationDatabase(const std::filesystem::path& directory);

    const std::filesystem::path& filePath() const { return file_; }
    // The damaged file this opening moved aside, if it did.
    const std::optional<SetAsideDatabase>& setAside() const { return setAside_; }

    // Stores every station as the load gives it, writing only the rows and current prices
    // that changed, and records its price changes; replaces the last search when one is given.
    StoreCounts storeLoad(std::span<const Station> stations, Timestamp storedAt,
                          const std::optional<StoredSearch>& search = std::nullopt);

    // Adds the stations a history file lists (those already known keep what the feed said
    // of them) and their price changes; a station without a position gets no row of its own.
    StoreCounts storeImported(std::span<const ImportedStation> stations, Timestamp importedAt);

    // The stored stations within radiusKm of center, nearest first.
    std::vector<StoredStation> stationsNear(Coordinate center, double radiusKm);
    // The same as one area; absent when none is stored there.
    std::optional<StoredArea> storedArea(Coordinate center, double radiusKm);
    std::optional<StoredSearch> lastSearch();
    std::optional<StoredStation> station(std::int64_t id);

    // The prices set at or after `from`, oldest first.
    std::vector<PricePoint> priceSeries(std::int64_t stationId, FuelType fuel, Timestamp from);
    // The last price set before `at`, if any.
    std::optional<PricePoint> priceBefore(std::int64_t stationId, FuelType fuel, Timestamp at);

private:
    explicit StationDatabase(OpenedDatabase opened);

    std::vector<StoredStation> readStations(SqliteStatement& statement);
    // The prices of one station and fuel meeting `condition` on their time `at` (?3).
    std::vector<PricePoint> readPrices(std::int64_t stationId, FuelType fuel, Timestamp at,
                                       std::string_view condition);

    std::filesystem::path file_;
    SqliteConnection connection_;
    std::optional<SetAsideDatabase> setAside_;
};

}  // namespace daruvel
