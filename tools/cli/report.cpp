/*
 * Builds the Report a command prints from stations already at hand. The builders share plainRow
 * for the price and its date, then add what their list needs: rank, distance and cost for a
 * search, detour figures for a route, the gap to the average for favourites. Rows hold pointers to
 * the caller's stations, so these must outlive the report and stay in place meanwhile.
 */
#include "cli/report.hpp"

#include "ranking/favorite_rows.hpp"
#include "ranking/visible_stations.hpp"

namespace daruvel::cli {

namespace {

ReportRow plainRow(const Station& station, FuelType fuel)
{
    ReportRow row;
    row.station = &station;
    // A station with no entry for the fuel still gets a row, with price and date left empty.
    if (const auto& entry = station.prices[fuel]) {
        row.price = entry->price;
        row.updatedAt = entry->updatedAt;
    }
    return row;
}

}  // namespace

Report searchReport(const RankingInput& input, const std::optional<FoundPlace>& place)
{
    const std::vector<const Station*> visible = visibleStations(input);
    // The statistics come from the same visible stations as the rows, so a station filtered out
    // doesn't shift the gaps computed below.
    Report report{.fuel = input.filters.fuel,
                  .now = input.now,
                  .search = Report::Search{input.searchCenter, input.filters.radiusKm,
                                           input.filters.sort,
                                           place ? std::optional(place->label) : std::nullopt,
                                           place ? std::optional(place->resolvedBy) : std::nullopt},
                  .storedAt = std::nullopt,
                  .trip = std::nullopt,
                  .summarised = true,
                  .stats = stats(visible, input.filters.fuel),
                  .rows = {}};
    report.rows.reserve(visible.size());
    for (const Station* station : visible) {
        ReportRow row = plainRow(*station, input.filters.fuel);
        // Taken before the push: the first row sees 0 rows and gets rank 1, so ranks follow the
        // order visibleStations gives.
        row.rank = static_cast<int>(report.rows.size()) + 1;
        row.distanceKm = distanceKm(input, *station);
        row.realCost = realCost(input, *station);
        // A price of 1.80 against an average of 1.75 gives 0.05, so positive means dearer than
        // average. Without a price or statistics the gap stays absent rather than 0.
        if (row.price && report.stats) row.deltaToAverage = *row.price - report.stats->average;
        report.rows.push_back(row);
    }
    return report;
}

Report routeReport(std::span<const RouteStop> stops, Report::Trip trip, FuelType fuel,
                   Timestamp now)
{
    // stats takes station pointers, so they are pulled out of the stops first.
    std::vector<const Station*> stations;
    stations.reserve(stops.size());
    for (const RouteStop& stop : stops) stations.push_back(stop.station);
    Report report{.fuel = fuel,
                  .now = now,
                  .search = std::nullopt,
                  .storedAt = std::nullopt,
                  .trip = std::move(trip),
                  .summarised = true,
                  .stats = stats(stations, fuel),
                  .rows = {}};
    // Nothing is sorted here: rank 1 goes to the caller's first stop.
    for (const RouteStop& stop : stops) {
        ReportRow row = plainRow(*stop.station, fuel);
        row.rank = static_cast<int>(report.rows.size()) + 1;
        row.realCost = stop.realCost;
        if (row.price && report.stats) row.deltaToAverage = *row.price - report.stats->average;
        row.onRoute = ReportRow::OnRoute{stop.alongKm, stop.detourKm, stop.detourCost};
        report.rows.push_back(row);
    }
    return report;
}

Report favoritesReport(const std::vector<Station>& stations, const std::set<std::int64_t>& ids,
                       FuelType fuel, Timestamp now)
{
    const std::vector<const Station*> favorites = favoriteRows(stations, ids, fuel);
    Report report{.fuel = fuel,
                  .now = now,
                  .search = std::nullopt,
                  .storedAt = std::nullopt,
                  .trip = std::nullopt,
                  .summarised = true,
                  .stats = stats(favorites, fuel),
                  .rows = {}};
    for (const Station* station : favorites) {
        // Rank, distance and real cost are not filled in for favourites, so those optionals stay
        // empty.
        ReportRow row = plainRow(*station, fuel);
        if (row.price && report.stats) row.deltaToAverage = *row.price - report.stats->average;
        report.rows.push_back(row);
    }
    return report;
}

Report lookupReport(const std::vector<Station>& stations, FuelType fuel, Timestamp now)
{
    // summarised keeps its default of false and stats stay empty, so neither a spread nor gaps to
    // an average go with these rows.
    Report report{.fuel = fuel,
                  .now = now,
                  .search = std::nullopt,
                  .storedAt = std::nullopt,
                  .trip = std::nullopt,
                  .stats = std::nullopt,
                  .rows = {}};
    report.rows.reserve(stations.size());
    for (const Station& station : stations) report.rows.push_back(plainRow(station, fuel));
    return report;
}

}  // namespace daruvel::cli
