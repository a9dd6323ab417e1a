#pragma once

#include "cli/local_database.hpp"
#include "cli/output_options.hpp"
#include "feed/fuel_api.hpp"
#include "model/fuel_type.hpp"
#include "settings/user_settings.hpp"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daruvel::cli {

// `stations --ids 1,2,3`: the stations with these ids, in the feed client's order.
class StationsCommand {
public:
    // Registers the command and its options on the program's parser.
    explicit StationsCommand(CLI::App& app);

    bool parsed() const { return command_->parsed(); }

    // After parsing, before the feed starts: the saved fuel when --fuel is left out, and what
    // is wrong with the arguments, if anything.
    std::optional<std::string> complete(const UserSettings& settings);

    // Fetches the stations, stores them and prints them; returns the exit status.
    int run(const FuelAPI& api, LocalDatabase& database, const TerminalStyle& terminal) const;

private:
    CLI::App* command_ = nullptr;
    std::string idsText_;
    std::string fuelText_;
    std::vector<std::int64_t> ids_;
    FuelType fuel_ = FuelType::gazole;
    std::optional<std::string> now_;
    OutputOptions output_;
};

}  // namespace daruvel::cli
