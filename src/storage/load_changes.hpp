#pragma once

#include "model/station.hpp"
#include "storage/sqlite_connection.hpp"
#include "storage/station_row.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace daruvel {

struct CurrentPriceChange {
    std::int64_t stationId = 0;
    FuelType fuel = FuelType::gazole;
    std::optional<FuelPrice> price;  // none: the load has no price for that fuel
};

// What storing a load changes against what the database holds: the station rows that are new
// or differ, and the current prices that differ, in order of station id. A station listed
// twice is compared the second time with what its first listing stored, as when each is
// stored in turn.
struct LoadChanges {
    std::vector<StationRow> rows;
    std::vector<CurrentPriceChange> prices;
};

// Reads the stored rows and current prices of the load's stations, two statements for the
// whole load rather than two a station.
LoadChanges loadChanges(SqliteConnection& connection, std::span<const Station> stations,
                        ScheduleTexts& schedules);

// The stations' ids, each once, as a JSON array: the one list of values a statement here
// takes (through json_each).
std::string stationIdList(std::span<const Station> stations);

}  // namespace daruvel
