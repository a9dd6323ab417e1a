#pragma once

#include "model/fuel_type.hpp"
#include "model/timestamp.hpp"
#include "storage/history_import.hpp"
#include "storage/station_database.hpp"

#include <optional>
#include <string>
#include <vector>

namespace daruvel::cli {

// What `history ID` prints: one station's recorded prices of one fuel since a day.
struct PriceHistoryReport {
    std::int64_t stationId = 0;
    std::optional<Station> station;  // absent when only prices are known
    FuelType fuel = FuelType::gazole;
    int days = 30;
    Timestamp from;
    std::vector<PricePoint> points;  // oldest first
};

// A title line, the low and the high, then a row per price with its change from the row
// before; dates in Paris time.
std::string toHistoryTable(const PriceHistoryReport& report);
std::string toHistoryJson(const PriceHistoryReport& report);

// "Import : 42 % · 1 200 stations" while an import runs.
std::string importProgressText(const ImportProgress& progress);
// What an import did, in a sentence: stations read, prices added, records skipped.
std::string importSummaryText(const ImportProgress& progress);
// What an import that ended early kept: "1 200 stations, 35 000 prix importés avant l'erreur."
std::string importedBeforeErrorText(const ImportProgress& progress);

}  // namespace daruvel::cli
