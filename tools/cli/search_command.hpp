#pragma once

#include "feed/fuel_api.hpp"
#include "model/coordinate.hpp"
#include "model/station_query.hpp"
#include "places/place_lookup.hpp"
#include "ranking/station_filters.hpp"
#include "cli/local_database.hpp"
#include "cli/terminal_style.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace daruvel::cli {

struct OutputOptions {
    bool json = false;
    std::size_t rowLimit = 20;  // text mode only; 0 = all
    TerminalStyle terminal;
};

struct SearchOptions {
    Coordinate center;
    std::optional<FoundPlace> place;  // what --near found
    StationFilters filters;
    std::optional<Coordinate> from;  // the user's position
    double tankLiters = 50.0;
    double consumption = 6.5;
    std::optional<std::string> now;  // RFC 3339; default the clock
    bool offline = false;            // the local database only
    std::string overpassUrl;         // where the stations' names are asked; empty: never
    OutputOptions output;

    // What the feed is asked: the stations within the filters' radius of the centre.
    StationQuery query() const { return {center, filters.radiusKm}; }
};

// Fetches the stations around the centre, stores them, names them, ranks them and prints
// them; when the feed fails (or offline), prints those the local database holds there. The
// names of the area are asked once when the database has none or week-old ones, within a
// short deadline, and a failure only leaves them as they were. Returns the exit status.
int runSearch(const FuelAPI& api, const SearchOptions& options, LocalDatabase& database);

}  // namespace daruvel::cli
