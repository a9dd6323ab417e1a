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
// skipped and counted; so is a station without a usable id or position.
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

private:
    struct Parser;
    std::optional<ImportedStation> readStation();

    std::unique_ptr<Parser> parser_;
    std::size_t skippedPrices_ = 0;
    std::size_t skippedStations_ = 0;
};

}  // namespace daruvel
