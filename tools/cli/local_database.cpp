/*
 * Opens the local databases on first use and keeps a command going when they fail. Stations and
 * names have separate databases, each with its own handle and failure flag. An SqliteError raised
 * while storing, reading or naming becomes a warning on stderr.
 */
#include "cli/local_database.hpp"

#include "cli/terminal_text.hpp"
#include "names/area_names.hpp"

#include <iostream>

namespace daruvel::cli {

// `failed_` remembers a failed attempt, so later calls return null without trying again or
// repeating the message. The pointer belongs to this object.
StationDatabase* LocalDatabase::open()
{
    if (database_) return &*database_;
    if (failed_ || !directory_) return nullptr;
    database_ = openLocalDatabase<StationDatabase>(*directory_);
    failed_ = !database_;
    return database_ ? &*database_ : nullptr;
}

// A failed fetch passes through without opening the database. A failed write loses nothing of the
// result, since `fetched` is returned either way.
FuelAPI::Result LocalDatabase::kept(FuelAPI::Result fetched, std::optional<StoredSearch> search)
{
    StationDatabase* database = fetched ? open() : nullptr;
    if (!database) return fetched;
    const Timestamp now = std::chrono::system_clock::now();
    // One instant dates both the search and the load.
    if (search) search->searchedAt = now;
    try {
        database->storeLoad(fetched.value(), now, search);
    } catch (const SqliteError& error) {
        warn("Écriture dans", error);
    }
    return fetched;
}

std::optional<StoredArea> LocalDatabase::area(Coordinate center, double radiusKm)
{
    StationDatabase* database = open();
    if (!database) return std::nullopt;
    try {
        return database->storedArea(center, radiusKm);
    } catch (const SqliteError& error) {
        warn("Lecture de", error);
        return std::nullopt;
    }
}

void LocalDatabase::name(std::vector<Station>& stations, const GeoBox& area,
                         const OverpassClient* client)
{
    if (!names_ && !namesFailed_ && directory_) {
        names_ = openLocalDatabase<StationNameDatabase>(*directory_);
        namesFailed_ = !names_;
    }
    if (!names_) return;
    try {
        if (client) {
            // One request a command: the backoff only matters across the app's refreshes.
            const SteadyClock clock;
            RequestBackoff backoff(clock);
            const auto refresh = refreshAreaNames(*client, *names_, backoff, area, stations,
                                                  std::chrono::system_clock::now(), {});
            if (refresh.failure)
                std::cerr << "Noms des stations non mis à jour : "
                          << terminalSafe(*refresh.failure) << '\n';
        }
        // Runs after a failed refresh too, so stations still get the names already stored.
        names_->applyStoredNames(stations);
    } catch (const SqliteError& error) {
        warn("Lecture de", error);
    }
}

void LocalDatabase::warn(const char* doing, const std::exception& error)
{
    std::cerr << doing << " la base locale impossible : " << error.what() << '\n';
}

}  // namespace daruvel::cli
