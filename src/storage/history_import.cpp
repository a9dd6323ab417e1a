/*
 * Pulls stations one by one from a reader over the source and writes them in batches through one
 * lambda, which also updates the running totals and reports them.
 */
#include "storage/history_import.hpp"

#include "storage/history_reader.hpp"

namespace daruvel {

ImportProgress importHistory(StationDatabase& database, const std::filesystem::path& file,
                             Timestamp importedAt,
                             const std::function<void(const ImportProgress&)>& progress,
                             std::size_t batchPrices)
{
    HistorySource source(file);
    HistoryReader reader(source);
    ImportProgress done;
    done.totalBytes = source.totalBytes();
    std::vector<ImportedStation> batch;
    std::size_t batchSize = 0;  // price changes in the batch

    const auto store = [&] {
        const StoreCounts counts = database.storeImported(batch, importedAt);
        batch.clear();
        batchSize = 0;
        done.stations += counts.stations;
        done.pricesAdded += counts.pricesAdded;
        done.bytesRead = source.bytesRead();
        done.skippedPrices = reader.skippedPrices();
        done.skippedStations = reader.skippedStations();
        done.outOfBandPrices = reader.outOfBandPrices();
        done.outOfRangePositions = reader.outOfRangePositions();
        if (progress) progress(done);
    };
    try {
        while (auto station = reader.next()) {
            // The extra 1 counts the station itself, so that stations without changes fill a batch
            // too: with 3 changes each, 5000 stations reach a limit of 20000.
            batchSize += station->changes.size() + 1;
            batch.push_back(std::move(*station));
            if (batchSize >= batchPrices) store();
        }
    } catch (const HistorySourceError&) {
        store();  // the whole stations read before the break
        throw;
    }
    // Stores the last, partly filled batch; this runs even when the batch is empty, so a given
    // progress callback is called at least once.
    store();
    return done;
}

}  // namespace daruvel
