#pragma once

#include "feed/fuel_api.hpp"
#include "model/coordinate.hpp"
#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "names/overpass_client.hpp"
#include "storage/station_database.hpp"
#include "storage/station_name_database.hpp"

#include <filesystem>
#include <iostream>
#include <optional>
#include <span>

namespace daruvel::cli {

// The local database of one command, opened on first use from the folder --data-dir,
// DARUVEL_DATA_DIR or XDG chose. Storing is a side task of a command: when the database
// cannot be used it is said once on stderr and the command goes on.
// A database of the folder (StationDatabase, AlertDatabase), or nothing after saying why it
// cannot be opened. A damaged file that this opening moved aside is said here, once.
template <class Database>
std::optional<Database> openLocalDatabase(const std::filesystem::path& directory)
{
    try {
        Database database(directory);
        if (const auto& setAside = database.setAside()) std::cerr << setAsideText(*setAside) << '\n';
        return database;
    } catch (const std::exception& error) {
        std::cerr << "Base locale inutilisable (" << directory.string() << ") : " << error.what()
                  << '\n';
        return std::nullopt;
    }
}

class LocalDatabase {
public:
    // Absent when no folder is known (no HOME either): nothing is stored or read.
    explicit LocalDatabase(std::optional<std::filesystem::path> directory)
        : directory_(std::move(directory))
    {
    }

    const std::optional<std::filesystem::path>& directory() const { return directory_; }

    // The database, or null after saying why it cannot be opened.
    StationDatabase* open();

    // Records what the feed gave, if it gave stations, and passes it on. With a search, that
    // becomes the last search (dated now).
    FuelAPI::Result kept(FuelAPI::Result fetched, std::optional<StoredSearch> search = std::nullopt);
    // The stored stations of an area; absent when there are none or the database fails.
    std::optional<StoredArea> area(Coordinate center, double radiusKm);

    // Gives the stations the names stored for them. With a client, first asks the names of
    // `area` once when they are missing or a week old; a failure is said on stderr and leaves
    // the stored names as they were.
    void name(std::vector<Station>& stations, const GeoBox& area, const OverpassClient* client);

private:
    void warn(const char* doing, const std::exception& error);

    std::optional<std::filesystem::path> directory_;
    std::optional<StationDatabase> database_;
    bool failed_ = false;
    std::optional<StationNameDatabase> names_;
    bool namesFailed_ = false;
};

}  // namespace daruvel::cli
