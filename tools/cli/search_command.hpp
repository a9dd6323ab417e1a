#pragma once

#include "feed/fuel_api.hpp"
#include "model/coordinate.hpp"
#include "model/station_query.hpp"
#include "ranking/station_filters.hpp"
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
    std::optional<std::string> placeName;  // the town --near found
    StationFilters filters;
    std::optional<Coordinate> from;  // the user's position
    double tankLiters = 50.0;
    double consumption = 6.5;
    std::optional<std::string> now;  // RFC 3339; default the clock
    OutputOptions output;

    // What the feed is asked: the stations within the filters' radius of the centre.
    StationQuery query() const { return {center, filters.radiusKm}; }
};

// Fetches the stations around the centre, ranks them and prints them. Returns the exit status.
int runSearch(const FuelAPI& api, const SearchOptions& options);

}  // namespace daruvel::cli
