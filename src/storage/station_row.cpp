/*
 * Turns stations into the column values of their rows and tells whether a stored row already holds
 * them. A StationRow makes its list texts at construction, then uses the same texts to compare in
 * isStoredIn and to write in bind. One ScheduleTexts is passed to many rows, so stations sharing a
 * schedule share its text.
 */
#include "storage/station_row.hpp"

#include "model/raw_value.hpp"
#include "storage/column_values.hpp"
#include "storage/station_columns.hpp"

namespace daruvel {

const std::string& ScheduleTexts::of(const WeekSchedule& schedule)
{
    // The key is the address of the days, not their content: equal schedules held in separate
    // vectors get an entry each. The returned reference stays valid while more texts are added,
    // because unordered_map does not move its elements; StationRow relies on this when it keeps a
    // pointer.
    auto [entry, added] = texts_.try_emplace(&schedule.days());
    if (added) entry->second = scheduleColumn(schedule);
    return entry->second;
}

StationRow::StationRow(const Station& station, ScheduleTexts& schedules)
    : station_(&station),
      services_(servicesColumn(station.services)),
      shortages_(fuelSetColumn(station.temporaryShortages)),
      schedule_(station.schedule ? &schedules.of(*station.schedule) : nullptr)
{
}

// Parameters count from 1 but result columns from 0, so a change of column order must be made here
// and in isStoredIn: the department is ?7 here and column 6 there.
void StationRow::bind(SqliteStatement& statement, std::int64_t storingId) const
{
    const Station& station = *station_;
    statement.bind(1, station.id).bind(2, station.latitude).bind(3, station.longitude);
    statement.bind(4, station.address).bind(5, station.city).bind(6, station.postalCode);
    statement.bind(7, station.department);
    statement.bind(8, std::int64_t{station.isHighway}).bind(9, std::int64_t{station.is24h});
    statement.bind(10, services_).bind(11, shortages_);
    if (schedule_ != nullptr) {
        statement.bind(12, std::string_view(*schedule_));
    } else {
        statement.bindNull(12);
    }
    statement.bind(13, storingId);
}

bool StationRow::isStoredIn(const SqliteStatement& stored) const
{
    const Station& station = *station_;
    // An absent text matches only NULL and a present one never does, so an empty text and an
    // absent one count as different.
    const auto sameText = [&stored](int column, const std::optional<std::string_view>& text) {
        if (!text) return stored.isNull(column);
        return !stored.isNull(column) && stored.storedText(column) == *text;
    };
    const auto department =
        station.department ? std::optional<std::string_view>(*station.department) : std::nullopt;
    const auto schedule =
        schedule_ != nullptr ? std::optional<std::string_view>(*schedule_) : std::nullopt;
    return stored.integer(0) == station.id && stored.real(1) == station.latitude &&
           stored.real(2) == station.longitude && sameText(3, station.address) &&
           sameText(4, station.city) && sameText(5, station.postalCode) &&
           sameText(6, department) && stored.integer(7) == std::int64_t{station.isHighway} &&
           stored.integer(8) == std::int64_t{station.is24h} && sameText(9, services_) &&
           sameText(10, shortages_) && sameText(11, schedule);
}

std::optional<FuelPrice> currentPriceIn(const SqliteStatement& row, int fuelColumn)
{
    // With fuelColumn 5, the fuel is read from column 5, the price from 6 and the time from 7. A
    // NULL time leaves updatedAt absent.
    const auto fuel = fromRawValue(allFuelTypes, row.storedText(fuelColumn));
    if (!fuel) return std::nullopt;
    FuelPrice price{*fuel, fromMillis(row.integer(fuelColumn + 1)), std::nullopt};
    if (!row.isNull(fuelColumn + 2)) price.updatedAt = fromUnixSeconds(row.integer(fuelColumn + 2));
    return price;
}

}  // namespace daruvel
