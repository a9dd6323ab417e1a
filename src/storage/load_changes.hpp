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

// A station of a load as its last listing gives it, against its stored row.
struct ListedStation {
    StationRow row;
    bool changed = true;                  // new, or a column differs from the stored row
    std::optional<std::int64_t> storing;  // the stored row's; none for a new station
};

// What storing a load changes against what the database holds, in order of station id: each
// listed station once, and the current prices that differ. A station listed twice has its
// prices compared the second time with what its first listing stored, as when each listing
// is stored in turn.
struct LoadChanges {
    std::vector<ListedStation> stations;
    std::vector<CurrentPriceChange> prices;
};

// Reads the stored rows and current prices of the load's stations, two statements for the
// whole load rather than two a station.
LoadChanges loadChanges(SqliteConnection& connection, std::span<const Station> stations,
                        ScheduleTexts& schedules);

// The ids, each once, as a JSON array: the one list of values a statement here takes
// (through json_each).
std::string idList(std::vector<std::int64_t> ids);

}  // namespace daruvel
