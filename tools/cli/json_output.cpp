/*
 * Builds the JSON document of a report. toJson makes one object per row with stationJson, adds the
 * route figures when the row has them, then writes the report's own fields ahead of the station
 * list and hands the whole to dump. Keys come out in the order they are inserted, since the type
 * is ordered_json. Optional values in stationJson become null, whereas report sections that do not
 * apply are left out.
 */
#include "cli/json_output.hpp"

#include "model/french_format.hpp"
#include "model/internet_date_time.hpp"
#include "route/route_texts.hpp"

#include <nlohmann/json.hpp>

namespace daruvel::cli {

namespace {

using json = nlohmann::ordered_json;

// Both branches are made json explicitly because the conditional needs one common type.
template <class T>
json orNull(const std::optional<T>& value)
{
    return value ? json(*value) : json(nullptr);
}

// Calls `format` only when there is a value, so a formatter never sees an absent one.
template <class T, class Format>
json textOrNull(const std::optional<T>& value, Format format)
{
    return value ? json(format(*value)) : json(nullptr);
}

json pricesJson(const Station& station)
{
    json prices = json::object();
    for (FuelType fuel : allFuelTypes) {
        // A fuel without a price gets no key at all, so a station with none gives {}.
        if (const auto& entry = station.prices[fuel]) {
            prices[std::string(rawValue(fuel))] = {
                {"price", entry->price},
                {"updatedAt", textOrNull(entry->updatedAt, formatInternetDateTime)}};
        }
    }
    return prices;
}

// No schedule gives null, which stays distinct from a day marked closed inside the array.
json scheduleJson(const std::optional<WeekSchedule>& schedule)
{
    if (!schedule) return nullptr;
    json days = json::array();
    for (const DaySchedule& day : schedule->days()) {
        days.push_back({{"weekday", day.weekday},
                        {"name", day.name},
                        {"closed", day.closed},
                        {"hoursText", day.hoursText()}});
    }
    return days;
}

// Needs `row.station` to point to a station. `now` decides both the open state and the age text,
// which keeps them on one instant.
json stationJson(const ReportRow& row, Timestamp now)
{
    const Station& station = *row.station;
    json shortages = json::array();
    for (FuelType fuel : allFuelTypes) {
        if (station.temporaryShortages.contains(fuel)) shortages.push_back(rawValue(fuel));
    }
    // Raw numbers go beside their display texts, so a reader can compute with "price" without
    // parsing "priceText".
    return {
        {"rank", orNull(row.rank)},
        {"id", station.id},
        {"brand", orNull(station.brand)},
        {"name", orNull(station.name)},
        {"address", station.address},
        {"city", station.city},
        {"postalCode", station.postalCode},
        {"cityLine", station.cityLine()},
        {"department", orNull(station.department)},
        {"latitude", station.latitude},
        {"longitude", station.longitude},
        {"isHighway", station.isHighway},
        {"is24h", station.is24h},
        {"services", std::vector<std::string_view>(station.services.begin(), station.services.end())},
        {"shortages", shortages},
        {"prices", pricesJson(station)},
        {"schedule", scheduleJson(station.schedule)},
        {"open", orNull(station.isOpen(now))},
        {"price", orNull(row.price)},
        {"priceText", textOrNull(row.price, formatPrice)},
        {"distanceKm", orNull(row.distanceKm)},
        {"distanceText", textOrNull(row.distanceKm, formatDistance)},
        {"realCost", orNull(row.realCost)},
        {"realCostText", textOrNull(row.realCost, formatEuros)},
        {"deltaText", textOrNull(row.deltaToAverage, formatCentsDelta)},
        {"ageText", formatRelativeDate(row.updatedAt, now)},
    };
}

// Where a station stands on the route and what the detour costs.
void addRouteFigures(json& station, const ReportRow::OnRoute& onRoute)
{
    station["alongKm"] = onRoute.alongKm;
    station["alongText"] = routePlaceText(onRoute.alongKm);
    station["detourKm"] = onRoute.detourKm;
    station["detourText"] = detourText(onRoute.detourKm);
    station["detourCost"] = onRoute.detourCost;
    station["detourCostText"] = detourCostText(onRoute.detourCost);
}

json tripJson(const Report::Trip& trip)
{
    // straightLine is derived from the reason, so the two cannot disagree: a reason gives true,
    // none gives false and a null reason.
    return {{"from", trip.from},
            {"to", trip.to},
            {"lengthKm", trip.lengthKm},
            {"durationSeconds", trip.duration.count()},
            {"corridorKm", trip.corridorKm},
            {"straightLine", trip.straightLineReason.has_value()},
            {"straightLineReason", orNull(trip.straightLineReason)}};
}

}  // namespace

// Feed texts are not always valid UTF-8; a bad byte must not cost the whole document.
std::string dump(const json& document)
{
    // `false` leaves accented letters as they are instead of escaping them; `replace` swaps
    // invalid bytes for U+FFFD where the default would throw.
    return document.dump(2, ' ', false, json::error_handler_t::replace);
}

std::string toJson(const Report& report)
{
    json stations = json::array();
    for (const ReportRow& row : report.rows) {
        json station = stationJson(row, report.now);
        if (row.onRoute) addRouteFigures(station, *row.onRoute);
        stations.push_back(std::move(station));
    }
    json document = json::object();
    // storedAt decides the source: a report with a storage date is said to come from the cache,
    // and only then has the storedAt key.
    document["source"] = report.storedAt ? "cache" : "feed";
    if (report.storedAt) document["storedAt"] = formatInternetDateTime(*report.storedAt);
    if (report.trip) document["route"] = tripJson(*report.trip);
    if (report.search) {
        const auto& search = *report.search;
        document["center"] = {
            {"lat", search.center.latitude},
            {"lon", search.center.longitude},
            {"label", orNull(search.placeName)},
            {"resolvedBy", search.resolvedBy ? json(rawValue(*search.resolvedBy)) : json(nullptr)}};
        document["radiusKm"] = report.search->radiusKm;
    }
    if (report.summarised) {
        document["fuel"] = rawValue(report.fuel);
        if (report.search) document["sort"] = rawValue(report.search->sort);
        // Null first, so a summarised report without statistics still has the key; one that is not
        // summarised has no stats key.
        document["stats"] = nullptr;
        if (report.stats) {
            document["stats"] = {{"min", report.stats->min},
                                 {"max", report.stats->max},
                                 {"average", report.stats->average},
                                 {"count", report.stats->count}};
        }
    }
    // Added last to keep the list after the summary, and moved to save a copy of it.
    document["stations"] = std::move(stations);
    return dump(document);
}

}  // namespace daruvel::cli
