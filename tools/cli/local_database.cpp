/*
 * Opens the station database on first need and keeps it for the rest of the command. Fetched
 * results pass through kept, which stores them when it can and returns them either way.
 */
#include "cli/local_database.hpp"

#include <iostream>

namespace daruvel::cli {

StationDatabase* LocalDatabase::open()
{
    if (database_) return &*database_;
    // A failed opening is remembered, so later calls neither retry nor repeat the message.
    if (failed_ || !directory_) return nullptr;
    database_ = openLocalDatabase<StationDatabase>(*directory_);
    failed_ = !database_;
    return database_ ? &*database_ : nullptr;
}

FuelAPI::Result LocalDatabase::kept(FuelAPI::Result fetched, std::optional<StoredSearch> search)
{
    // A failed fetch does not even open the database.
    StationDatabase* database = fetched ? open() : nullptr;
    if (!database) return fetched;
    const Timestamp now = std::chrono::system_clock::now();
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
    // Only SqliteError becomes an absent area; other exceptions reach the caller.
    try {
        return database->storedArea(center, radiusKm);
    } catch (const SqliteError& error) {
        warn("Lecture de", error);
        return std::nullopt;
    }
}

void LocalDatabase::warn(const char* doing, const std::exception& error)
{
    std::cerr << doing << " la base locale impossible : " << error.what() << '\n';
}

}  // namespace daruvel::cli
