#pragma once

#include "model/coordinate.hpp"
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
};

// Fetches the stations around the centre, ranks them and prints them. Returns the exit status.
int runSearch(const SearchOptions& options);

}  // namespace daruvel::cli
