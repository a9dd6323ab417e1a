#pragma once

#include "model/station.hpp"
#include "storage/sqlite_connection.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace daruvel {

// A station's columns from the feed, in the order every statement binds and reads them; the
// station table follows them with storing_id, stored_station with stored_at.
inline constexpr std::string_view stationColumns =
    "id, latitude, longitude, address, city, postal_code, department, is_highway, is_24h, "
    "services, shortages, schedule";

// The schedule column of each shared schedule, made once however many stations publish it.
// Keyed by the shared days: it holds only while the stations do.
class ScheduleTexts {
public:
    const std::string& of(const WeekSchedule& schedule);

private:
    std::unordered_map<const std::vector<DaySchedule>*, std::string> texts_;
};

// A station as its row holds it, the list columns made once for writing and for comparing
// with the stored row. Refers to the station, which outlives it.
class StationRow {
public:
    StationRow(const Station& station, ScheduleTexts& schedules);

    const Station& station() const { return *station_; }
    // ?1 … ?12 in the order of stationColumns, ?13 the storing.
    void bind(SqliteStatement& statement, std::int64_t storingId) const;
    // Whether a row read in the order of stationColumns holds every column of this one.
    bool isStoredIn(const SqliteStatement& stored) const;

private:
    const Station* station_;
    std::string services_;
    std::string shortages_;
    const std::string* schedule_ = nullptr;  // none without a schedule
};

// A current price read from its row's fuel, price_millis and updated_at, in that order from
// `fuelColumn`; none for a fuel this version does not know.
std::optional<FuelPrice> currentPriceIn(const SqliteStatement& row, int fuelColumn);

}  // namespace daruvel
