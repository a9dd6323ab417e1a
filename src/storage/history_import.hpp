#pragma once

#include "storage/station_database.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace daruvel {

// How far an import has got.
struct ImportProgress {
    std::uint64_t bytesRead = 0;   // of XML
    std::uint64_t totalBytes = 0;  // 0 when unknown
    std::size_t stations = 0;
    std::size_t pricesAdded = 0;
    std::size_t skippedPrices = 0;
    std::size_t skippedStations = 0;
    std::size_t outOfBandPrices = 0;
    std::size_t outOfRangePositions = 0;

    friend bool operator==(const ImportProgress&, const ImportProgress&) = default;
};

// Price changes stored in one transaction (whole stations, so a batch may hold a few more):
// large enough to amortise the commit, small enough that the write lock is held well under a
// second, so that another writer, which waits up to 5 s for it, gets it between two batches.
// A kill loses little and memory stays bounded.
inline constexpr std::size_t importBatchPrices = 20000;

// Reads a history file (plain or zipped) into the database, a batch of about `batchPrices`
// price changes at a time, calling `progress` after each batch. Throws HistorySourceError
// when the file breaks (what came before stays stored) and SqliteError when the database
// fails.
ImportProgress importHistory(StationDatabase& database, const std::filesystem::path& file,
                             Timestamp importedAt,
                             const std::function<void(const ImportProgress&)>& progress = {},
                             std::size_t batchPrices = importBatchPrices);

}  // namespace daruvel
