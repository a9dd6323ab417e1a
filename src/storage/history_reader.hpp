#pragma once

#include "storage/history_source.hpp"
#include "storage/history_values.hpp"
#include "storage/station_database.hpp"

#include <cstddef>
#include <memory>
#include <optional>

namespace daruvel {

// The stations of a history file (root pdv_liste, one pdv element each), one at a time,
// through libxml2's streaming reader: memory stays that of one station whatever the size
// of the file. The file's declared encoding (ISO-8859-1) is turned into UTF-8.
//
// A price whose value or time does not read, or whose fuel is not one of the six, is
// skipped and counted; so is a station without a usable id. A price outside PriceBand and a
// position off the Earth's ranges are left out and counted apart; a station without a
// position keeps its prices by id. libxml2's own messages never reach stderr.
class HistoryReader {
public:
    // The source must outlive the reader.
    explicit HistoryReader(HistorySource& source);
    HistoryReader(const HistoryReader&) = delete;
    HistoryReader& operator=(const HistoryReader&) = delete;
    ~HistoryReader();

    // The next station, or absent at the end. Throws HistorySourceError when the XML breaks.
    std::optional<ImportedStation> next();

    std::size_t skippedPrices() const { return skippedPrices_; }
    std::size_t skippedStations() const { return skippedStations_; }
    std::size_t outOfBandPrices() const { return outOfBandPrices_; }
    std::size_t outOfRangePositions() const { return outOfRangePositions_; }

private:
    struct Parser;
    std::optional<ImportedStation> readStation();

    std::unique_ptr<Parser> parser_;
    std::size_t skippedPrices_ = 0;
    std::size_t skippedStations_ = 0;
    std::size_t outOfBandPrices_ = 0;
    std::size_t outOfRangePositions_ = 0;
};

}  // namespace daruvel
