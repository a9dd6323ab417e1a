#include "settings_command.hpp"

#include "cli_arguments.hpp"
#include "command_support.hpp"
#include "exit_status.hpp"
#include "model/french_format.hpp"

#include <cmath>
#include <iostream>

namespace daruvel::cli {

namespace {

// The settings screen's stepper ranges.
constexpr double minTankLiters = 10, maxTankLiters = 150;
constexpr double minConsumption = 2, maxConsumption = 20;

std::optional<double> withinRange(const std::string& text, double low, double high)
{
    const auto value = parseDecimal(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

}  // namespace

int runSettingsShow(UserProfile& profile)
{
    const UserSettings& settings = profile.settings();
    const FuelType fuel = settings.defaultFuel().value_or(FuelType::gazole);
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
    if (name == "fuel") {
        const auto fuel = fuelTypeFromRawValue(value);
        if (!fuel)
            return usageError("carburant inconnu « " + value +
                              " » (gazole, sp95, e10, sp98, e85, gplc)");
        settings.setDefaultFuel(*fuel);
    } else if (name == "tank") {
        const auto liters = withinRange(value, minTankLiters, maxTankLiters);
        if (!liters) return usageError("le réservoir va de 10 à 150 L");
        settings.setTankLiters(*liters);
    } else if (name == "consumption") {
        const auto litersPer100Km = withinRange(value, minConsumption, maxConsumption);
        if (!litersPer100Km) return usageError("la consommation va de 2 à 20 L/100 km");
        settings.setConsumption(*litersPer100Km);
    } else {
        return usageError("réglage inconnu « " + name + " » (fuel, tank, consumption)");
    }
    return runSettingsShow(profile);
}

}  // namespace daruvel::cli
