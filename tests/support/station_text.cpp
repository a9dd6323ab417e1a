/*
 * Turns stations into JSON through one helper for each nested part, then prints the whole list at
 * once. Keys and fuels come out in a fixed order, so two texts differ only where the stations do.
 */
#include "support/station_text.hpp"

#include "model/internet_date_time.hpp"

#include <nlohmann/json.hpp>

namespace daruvel::testing {

namespace {

using json = nlohmann::ordered_json;

// A fuel without a price gets no key at all, while a price without a date keeps its key with a
// null `updatedAt`. The ordered JSON type keeps keys as inserted; the default one would sort them.
json fuelPrices(const FuelPrices& prices)
{
    json fuels = json::object();
    for (FuelType fuel : allFuelTypes) {
        if (const auto& entry = prices[fuel]) {
            fuels[std::string(rawValue(fuel))] = {
                {"price", entry->price},
                {"updatedAt", entry->updatedAt ? json(formatInternetDateTime(*entry->updatedAt))
                                               : json(nullptr)}};
        }
    }
    return fuels;
}

json schedule(const std::optional<WeekSchedule>& week)
{
    // No schedule gives null, distinct from the empty array that a schedule without days would
    // give.
    if (!week) return nullptr;
    json days = json::array();
    for (const DaySchedule& day : week->days()) {
        json ranges = json::array();
        // A braced pair of numbers becomes an array, such as [420, 720]; the braces below, whose
        // pairs start with a string, become an object.
        for (const MinuteRange& range : day.ranges) ranges.push_back({range.opening, range.closing});
        days.push_back({{"weekday", day.weekday},
                        {"name", day.name},
                        {"closed", day.closed},
                        {"ranges", std::move(ranges)}});
    }
    return days;
}

json stationJson(const Station& station)
{
    // Walks the fuel list, not the set, so the order does not depend on how the set stores its
    // fuels.
    json shortages = json::array();
    for (FuelType fuel : allFuelTypes) {
        if (station.temporaryShortages.contains(fuel)) shortages.push_back(rawValue(fuel));
    }
    return {
        {"id", station.id},
        {"latitude", station.latitude},
        {"longitude", station.longitude},
        {"address", station.address},
        {"city", station.city},
        {"postalCode", station.postalCode},
        {"department", station.department ? json(*station.department) : json(nullptr)},
        {"isHighway", station.isHighway},
        {"is24h", station.is24h},
        {"services", std::vector<std::string_view>(station.services.begin(), station.services.end())},
        {"prices", fuelPrices(station.prices)},
        {"temporaryShortages", std::move(shortages)},
        {"schedule", schedule(station.schedule)},
    };
}

}  // namespace

std::string stationsText(const std::vector<Station>& stations)
{
    json list = json::array();
    for (const Station& station : stations) list.push_back(stationJson(station));
    return list.dump(2) + "\n";
}

}  // namespace daruvel::testing
