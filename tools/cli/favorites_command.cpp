/*
 * Declares the favorites subcommands and runs them over the user's settings. For list, complete
 * must run after parsing and before runList, because it settles the fuel that the report uses.
 * runList then passes the saved identifiers through fetchAndPrint, and runChange adds or removes
 * one identifier without the feed.
 */
#include "cli/favorites_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/help_footer.hpp"
#include "cli/option_checks.hpp"
#include "cli/saved_settings_options.hpp"

#include <iostream>
#include <vector>

namespace daruvel::cli {

FavoritesCommands::FavoritesCommands(CLI::App& app)
{
    favorites_ = app.add_subcommand("favorites", "Stations favorites de l'app");
    favorites_->footer(
        helpFooter("  daruvel-cli favorites add 44000001\n  daruvel-cli favorites list"));
    favorites_->require_subcommand(1);

    list_ =
        favorites_->add_subcommand("list", "Prix actuels des favoris, du moins cher au plus cher");
    list_->footer(helpFooter("  daruvel-cli favorites list --fuel gazole --json"));
    addFuelOption(*list_, fuelText_);
    list_->add_option("--now", now_, "Instant de référence RFC 3339");
    addOutputOptions(*list_, output_);

    add_ = favorites_->add_subcommand("add", "Ajouter une station");
    add_->footer(helpFooter("  daruvel-cli favorites add 44000001"));
    add_->add_option("ID", stationId_, "Identifiant de la station")->required()->check(stationId());
    // Kept in a local variable because runChange takes any change that is not add as a removal.
    // Both commands write to stationId_, and only one of them can be parsed.
    CLI::App* remove = favorites_->add_subcommand("remove", "Retirer une station");
    remove->footer(helpFooter("  daruvel-cli favorites remove 44000001"));
    remove->add_option("ID", stationId_, "Identifiant de la station")
        ->required()
        ->check(stationId());
}

// The result is the problem, so nullopt means success. Without this call fuel_ would stay at
// gazole, whatever the option or the settings say.
std::optional<std::string> FavoritesCommands::complete(const UserSettings& settings)
{
    auto fuel = chosenFuel(settings, *list_, fuelText_);
    if (!fuel) return std::move(fuel).error();
    fuel_ = *fuel;
    return std::nullopt;
}

int FavoritesCommands::runChange(UserProfile& profile) const
{
    const bool adding = add_->parsed();
    const auto changed = profile.settings().setFavorite(stationId_, adding);
    // An error means the save failed. A value of false means the station was already in the state
    // asked for, which changes the message but not the exit status.
    if (!changed) return profile.saveFailed(changed.error());
    if (adding)
        std::cout << (*changed ? "Ajoutée aux favoris : " : "Déjà dans les favoris : ");
    else
        std::cout << (*changed ? "Retirée des favoris : " : "Pas dans les favoris : ");
    std::cout << stationId_ << '\n';
    return exitOk;
}

int FavoritesCommands::runList(const FuelAPI& api, UserProfile& profile, LocalDatabase& database,
                               const TerminalStyle& terminal) const
{
    const std::optional<Timestamp> now = commandNow(now_);
    if (!now) return exitUsage;

    // Works on a copy, since the method is const and the terminal's style is only known now.
    OutputOptions output = output_;
    output.terminal = terminal;
    const std::set<std::int64_t> ids = profile.settings().favoriteStationIDs();
    // With --json an empty list goes on to the fetch, because this sentence would not be a JSON
    // document.
    if (ids.empty() && !output.json) {
        std::cout << "Aucun favori\nAjoutez-en avec : daruvel-cli favorites add ID\n";
        return exitOk;
    }
    const std::vector<std::int64_t> idList(ids.begin(), ids.end());
    // The lambdas capture locals by reference, which holds because fetchAndPrint calls them before
    // it returns. No fallback is given, so a feed failure ends the command with exitFeedFailure.
    return fetchAndPrint(
        [&](FeedObserver* progress) {
            return database.kept(api.fetchStations(idList, {}, progress));
        },
        [&](const std::vector<Station>& stations) {
            return favoritesReport(stations, ids, fuel_, *now);
        },
        output);
}

}  // namespace daruvel::cli
