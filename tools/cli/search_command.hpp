#pragma once

#include "cli/feed_selection.hpp"
#include "cli/filter_options.hpp"
#include "cli/local_database.hpp"
#include "cli/output_options.hpp"
#include "cli/terminal_style.hpp"
#include "model/coordinate.hpp"
#include "model/station_query.hpp"
#include "places/place_lookup.hpp"
#include "ranking/station_filters.hpp"
#include "settings/user_settings.hpp"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace daruvel::cli {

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

// `search (--at LAT,LON | --near TEXT)`: the stations around a point, ranked as the app ranks
// them.
class SearchCommand {
public:
    // Registers the command and its options on the program's parser.
    explicit SearchCommand(CLI::App& app);

    bool parsed() const { return command_->parsed(); }

    // After parsing, before the feed starts: the saved settings for the flags left out, and
    // what is wrong with the arguments, if anything.
    std::optional<std::string> complete(const UserSettings& settings);

    // Finds the --near place, fetches the stations around the centre, stores them, names them,
    // ranks them and prints them; when the feed fails (or offline), prints those the local
    // database holds there. The names of the area are asked once when the database has none or
    // week-old ones, within a short deadline, and a failure only leaves them as they were.
    // Returns the exit status.
    int run(const FeedSelection& feed, const UserSettings& settings, LocalDatabase& database,
            const TerminalStyle& terminal) const;

private:
    CLI::App* command_ = nullptr;
    std::optional<std::string> atText_;
    std::optional<std::string> nearText_;
    std::optional<std::string> fromText_;
    std::string fuelText_;
    std::string sortText_ = std::string(rawValue(SortMode::price));
    FilterTexts filterTexts_;
    SearchOptions options_;
};

}  // namespace daruvel::cli
