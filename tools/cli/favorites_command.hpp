#pragma once

#include "cli/local_database.hpp"
#include "cli/output_options.hpp"
#include "cli/user_profile.hpp"
#include "feed/fuel_api.hpp"
#include "model/fuel_type.hpp"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace daruvel::cli {

// `favorites list` (the favourites' current prices, cheapest first, as the favourites screen
// shows them), `favorites add ID` and `favorites remove ID` (the star of the station detail).
class FavoritesCommands {
public:
    // Registers the commands and their options on the program's parser.
    explicit FavoritesCommands(CLI::App& app);

    bool parsed() const { return favorites_->parsed(); }
    // `list` asks the feed; `add` and `remove` only change the settings.
    bool asksFeed() const { return list_->parsed(); }

    // After parsing `list`, before the feed starts: the saved fuel when --fuel is left out,
    // and what is wrong with the arguments, if anything.
    std::optional<std::string> complete(const UserSettings& settings);

    // `add` or `remove`; returns the exit status.
    int runChange(UserProfile& profile) const;
    // `list`: fetches the favourites by id, stores them and lists them; returns the exit status.
    int runList(const FuelAPI& api, UserProfile& profile, LocalDatabase& database,
                const TerminalStyle& terminal) const;

private:
    CLI::App* favorites_ = nullptr;
    CLI::App* list_ = nullptr;
    CLI::App* add_ = nullptr;
    std::string fuelText_;
    FuelType fuel_ = FuelType::gazole;
    std::optional<std::string> now_;
    OutputOptions output_;
    std::int64_t stationId_ = 0;
};

}  // namespace daruvel::cli
