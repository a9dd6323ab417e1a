/*
 * Prints the saved figures and changes one of them by name. A change is validated first, then
 * stored through its setter, and ends in the same listing as a plain show, so the user sees the
 * values now held. A refused name or value returns before any setter runs.
 */
#include "cli/settings_command.hpp"

#include "cli/cli_arguments.hpp"
#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "model/french_format.hpp"
#include "model/raw_value.hpp"

#include <cmath>
#include <iostream>

namespace daruvel::cli {

int runSettingsShow(UserProfile& profile)
{
    const UserSettings& settings = profile.settings();
    const FuelType fuel = settings.defaultFuel().value_or(FuelType::gazole);
    // The tank is cut, not rounded: 49.9 prints as 49. With no saved fuel, gazole is shown without
    // being stored.
    std::cout << "Carburant par défaut : " << label(fuel) << " (" << rawValue(fuel) << ")\n"
              << "Réservoir : " << static_cast<long long>(std::trunc(settings.tankLiters()))
              << " L\n"
              << "Consommation : " << formatDecimal(settings.consumption(), 1) << " L/100 km\n"
              << "Favoris : " << settings.favoriteStationIDs().size() << '\n'
              << "Fichier : " << profile.filePath().string() << '\n';
    return exitOk;
}

int runSettingsSet(UserProfile& profile, const std::string& name, const std::string& value)
{
    UserSettings& settings = profile.settings();
    // A default error_code tests false, so only a setter that reports an error leads to
    // saveFailed().
    std::error_code saved;
    if (name == "fuel") {
        const auto fuel = fromRawValue(allFuelTypes, value);
        if (!fuel)
            return usageError("carburant inconnu « " + value +
                              " » (gazole, sp95, e10, sp98, e85, gplc)");
        saved = settings.setDefaultFuel(*fuel);
    } else if (name == "tank" || name == "consumption") {
        const bool tank = name == "tank";
        if (auto problem = numberProblem(value, tank ? tankRange : consumptionRange);
            !problem.empty())
            return usageError(name + " : " + problem);
        // Dereferenced without a test, relying on numberProblem() having refused text that is not
        // a number.
        const double number = *parseDecimal(value);
        saved = tank ? settings.setTankLiters(number) : settings.setConsumption(number);
    } else {
        return usageError("réglage inconnu « " + name + " » (fuel, tank, consumption)");
    }
    if (saved) return profile.saveFailed(saved);
    return runSettingsShow(profile);
}

}  // namespace daruvel::cli
