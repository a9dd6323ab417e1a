#pragma once

#include "model/station.hpp"
#include "model/coordinate.hpp"
#include "places/place_lookup.hpp"
#include "ranking/price_stats.hpp"
#include "ranking/ranking_input.hpp"
#include "ranking/sort_mode.hpp"
#include "route/route_stops.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace daruvel::cli {

// One printed station and the figures the app would show beside it. The ranking figures
// are absent for a plain lookup by id.
struct ReportRow {
    const Station* station = nullptr;
    std::optional<double> price;  // of the chosen fuel
    std::optional<Timestamp> updatedAt;
    std::optional<int> rank;
    std::optional<double> distanceKm;
    std::optional<double> realCost;
    std::optional<double> deltaToAverage;  // price − average of the list

    // Where a station on a route stands, and what stopping there costs.
    struct OnRoute {
        double alongKm = 0;
        double detourKm = 0;    // there and back
        double detourCost = 0;  // euros
    };
    std::optional<OnRoute> onRoute;
};

// What a command prints: the rows and, for a search, where and how it was made; for a search
// and the favourites, the spread of their prices.
struct Report {
    struct Search {
        Coordinate center;
        double radiusKm = 0;
        SortMode sort = SortMode::price;
        std::optional<std::string> placeName;
        std::optional<PlaceSource> resolvedBy;  // who found the place named
    };

    // The road the stations lie along.
    struct Trip {
        std::string from;
        std::string to;
        double lengthKm = 0;
        std::chrono::seconds duration{0};
        double corridorKm = 0;
        std::optional<std::string> straightLineReason;  // present when no road route was had
    };

    FuelType fuel = FuelType::gazole;
    Timestamp now;
    std::optional<Search> search;
    // When the rows come from the local database rather than the feed: the oldest of their
    // storage times.
    std::optional<Timestamp> storedAt;
    std::optional<Trip> trip;
    bool summarised = false;  // the spread of the prices goes with the rows
    std::optional<PriceStats> stats;
    std::vector<ReportRow> rows;
};

// The ranked list of a search, as the app's list screen derives it.
Report searchReport(const RankingInput& input, const std::optional<FoundPlace>& place);

// The stations along a route, in the order given, with the spread of their prices.
Report routeReport(std::span<const RouteStop> stops, Report::Trip trip, FuelType fuel,
                   Timestamp now);

// The favourite stations among those fetched, cheapest first, as the favourites screen
// lists them, with the spread of their prices.
Report favoritesReport(const std::vector<Station>& stations, const std::set<std::int64_t>& ids,
                       FuelType fuel, Timestamp now);

// Stations looked up by id, in the order given.
Report lookupReport(const std::vector<Station>& stations, FuelType fuel, Timestamp now);

}  // namespace daruvel::cli
