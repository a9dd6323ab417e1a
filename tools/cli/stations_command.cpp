/*
 * Looks stations up by id and prints them without a search around a point. `complete` must succeed
 * before `run`, because it turns the raw option texts into the ids and the fuel that `run` reads.
 */
#include "cli/stations_command.hpp"

#include "cli/cli_arguments.hpp"
#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/help_footer.hpp"
#include "cli/saved_settings_options.hpp"

namespace daruvel::cli {

StationsCommand::StationsCommand(CLI::App& app)
{
    command_ = app.add_subcommand("stations", "Stations par identifiant");
    command_->footer(helpFooter("  daruvel-cli stations --ids 44000001,44000002 --fuel e10"));
    command_->add_option("--ids", idsText_, "Identifiants séparés par des virgules")->required();
    addFuelOption(*command_, fuelText_);
    command_->add_option("--now", now_, "Instant de référence RFC 3339");
    addOutputOptions(*command_, output_);
}

std::optional<std::string> StationsCommand::complete(const UserSettings& settings)
{
    const auto ids = parseIdList(idsText_);
    if (!ids) return "--ids attend des identifiants entiers séparés par des virgules";
    ids_ = *ids;
    // Works on the command as well as the text, so the saved fuel can stand in when the flag is
    // left out.
    auto fuel = chosenFuel(settings, *command_, fuelText_);
    if (!fuel) return std::move(fuel).error();
    fuel_ = *fuel;
    return std::nullopt;
}

int StationsCommand::run(const FuelAPI& api, LocalDatabase& database,
                         const TerminalStyle& terminal) const
{
    const std::optional<Timestamp> now = commandNow(now_);
    if (!now) return exitUsage;

    // `run` is const, so the terminal's style goes onto a copy of the parsed options.
    OutputOptions output = output_;
    output.terminal = terminal;
    // The first callback fetches and passes the result through the database; the second turns
    // stations into a report.
    return fetchAndPrint(
        [&](FeedObserver* progress) {
            return database.kept(api.fetchStations(ids_, {}, progress));
        },
        [&](const std::vector<Station>& stations) { return lookupReport(stations, fuel_, *now); },
        output);
}

}  // namespace daruvel::cli
