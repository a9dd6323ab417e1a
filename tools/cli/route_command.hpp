#pragma once

#include "cli/feed_selection.hpp"
#include "cli/filter_options.hpp"
#include "cli/local_database.hpp"
#include "cli/search_command.hpp"
#include "settings/user_settings.hpp"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace daruvel::cli {

// `route --from A --to B`: the stations along the road from A to B, ranked by the real cost
// of stopping there, detour included.
class RouteCommand {
public:
    // Registers the command and its options on the program's parser.
    explicit RouteCommand(CLI::App& app);

    bool parsed() const { return command_->parsed(); }

    // After parsing, before the feed starts: the saved settings for the flags left out, and
    // what is wrong with the arguments, if anything.
    std::optional<std::string> complete(const UserSettings& settings);

    // Fetches the route and the stations along it, stores them, prints them; returns the exit
    // status.
    int run(const FeedSelection& feed, LocalDatabase& database, const TerminalStyle& terminal,
            std::chrono::seconds timeout) const;

private:
    struct End {
        Coordinate coordinate;
        std::string name;
    };
    static std::optional<End> endOf(const std::string& text);

    CLI::App* command_ = nullptr;
    std::string fromText_;
    std::string toText_;
    std::optional<std::string> routingUrl_;
    std::optional<std::string> savedRoutingUrl_;
    std::string fuelText_;
    FilterTexts filterTexts_;
    double corridorKm_ = 5;
    SearchOptions options_;
    std::optional<End> from_;
    std::optional<End> to_;
};

}  // namespace daruvel::cli
