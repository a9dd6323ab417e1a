/*
 * Registers the `settings` command group and carries out its subcommands on the user's profile.
 * The constructor binds the arguments of `set` to members that the parser fills, so `run` makes
 * sense only after parsing. `run` goes to `set` or `show`; `set` checks the value, stores it
 * through the profile's settings and ends with `show`, so a successful change prints the same
 * listing as a plain request for it.
 */
#include "cli/settings_command.hpp"

#include "cli/cli_arguments.hpp"
#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/help_footer.hpp"
#include "model/french_format.hpp"
#include "model/raw_value.hpp"

#include <cmath>
#include <iostream>

namespace daruvel::cli {

SettingsCommands::SettingsCommands(CLI::App& app)
{
    settings_ = app.add_subcommand("settings", "Réglages de l'app");
    settings_->footer(
        helpFooter("  daruvel-cli settings show\n  daruvel-cli settings set tank 60"));
    // Exactly one subcommand has to follow, which is why `run` can take whatever is not `set` for
    // `show`.
    settings_->require_subcommand(1);
    settings_->add_subcommand("show", "Afficher les réglages")
        ->footer(helpFooter("  daruvel-cli settings show"));
    set_ = settings_->add_subcommand("set", "Changer un réglage");
    set_->footer(
        helpFooter("  daruvel-cli settings set fuel e10\n"
                   "  daruvel-cli settings set consumption 5.8"));
    set_->add_option("NAME", name_, "fuel, tank ou consumption")->required();
    set_->add_option("VALUE", value_, "La nouvelle valeur")->required();
}

int SettingsCommands::run(UserProfile& profile) const
{
    return set_->parsed() ? set(profile) : show(profile);
}

int SettingsCommands::show(UserProfile& profile)
{
    const UserSettings& settings = profile.settings();
    const FuelType fuel = settings.defaultFuel().value_or(FuelType::gazole);
    // The tank is cut to whole litres, not rounded: 60.9 shows as 60. Consumption keeps one
    // decimal.
    std::cout << "Carburant par défaut : " << label(fuel) << " (" << rawValue(fuel) << ")\n"
              << "Réservoir : " << static_cast<long long>(std::trunc(settings.tankLiters()))
              << " L\n"
              << "Consommation : " << formatDecimal(settings.consumption(), 1) << " L/100 km\n"
              << "Favoris : " << settings.favoriteStationIDs().size() << '\n'
              << "Fichier : " << profile.filePath().string() << '\n';
    return exitOk;
}

int SettingsCommands::set(UserProfile& profile) const
{
    UserSettings& settings = profile.settings();
    std::error_code saved;
    if (name_ == "fuel") {
        const auto fuel = fromRawValue(allFuelTypes, value_);
        if (!fuel)
            return usageError("carburant inconnu « " + value_ +
                              " » (gazole, sp95, e10, sp98, e85, gplc)");
        saved = settings.setDefaultFuel(*fuel);
    } else if (name_ == "tank" || name_ == "consumption") {
        const bool tank = name_ == "tank";
        // An empty text means the value passed. This check comes first because the parsed number
        // is dereferenced below without another test.
        if (auto problem = numberProblem(value_, tank ? tankRange : consumptionRange);
            !problem.empty())
            return usageError(name_ + " : " + problem);
        const double number = *parseDecimal(value_);
        saved = tank ? settings.setTankLiters(number) : settings.setConsumption(number);
    } else {
        return usageError("réglage inconnu « " + name_ + " » (fuel, tank, consumption)");
    }
    // An error code converts to true when it holds an error, so this is the failure path.
    if (saved) return profile.saveFailed(saved);
    return show(profile);
}

}  // namespace daruvel::cli
