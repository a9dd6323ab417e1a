#include "storage/history_import.hpp"

#include "storage/history_reader.hpp"

namespace daruvel {

ImportProgress importHistory(StationDatabase& database, const std::filesystem::path& file,
                             Timestamp importedAt,
                             const std::function<void(const ImportProgress&)>& progress)
{
    HistorySource source(file);
    HistoryReader reader(source);
    ImportProgress done;
    done.totalBytes = source.totalBytes();
    std::vector<ImportedStation> batch;
    batch.reserve(importBatchStations);

    const auto store = [&] {
        const StoreCounts counts = database.storeImported(batch, importedAt);
        batch.clear();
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
            batch.push_back(std::move(*station));
            if (batch.size() == importBatchStations) store();
        }
    } catch (const HistorySourceError&) {
        store();  // the whole stations read before the break
        throw;
    }
    store();
    return done;
}

}  // namespace daruvel
