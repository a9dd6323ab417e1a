/*
 * Adds the fuel and vehicle options and later settles their values: an option given on the command
 * line wins, otherwise the saved setting is used. The settling functions count the options, so
 * they must run after parsing, on a command where the add functions registered them.
 */
#include "cli/saved_settings_options.hpp"

#include "cli/option_checks.hpp"
#include "model/raw_value.hpp"

namespace daruvel::cli {

std::string unknownFuelProblem(std::string_view text)
{
    return "--fuel : carburant inconnu « " + std::string(text) +
           " » (gazole, sp95, e10, sp98, e85, gplc)";
}

void addFuelOption(CLI::App& command, std::string& text)
{
    command.add_option("--fuel", text, "Carburant (sinon celui des réglages)");
}

Expected<FuelType, std::string> chosenFuel(const UserSettings& settings, const CLI::App& command,
                                           const std::string& text)
{
    // Counting tells an option left out from one given, so an unknown name after --fuel is an
    // error and doesn't fall back to the saved fuel.
    if (command.count("--fuel") == 0) return settings.defaultFuel().value_or(FuelType::gazole);
    if (const auto fuel = fromRawValue(allFuelTypes, text)) return *fuel;
    return unknownFuelProblem(text);
}

void addVehicleOptions(CLI::App& command, double& tankLiters, double& consumption)
{
    command.add_option("--tank", tankLiters, "Réservoir en litres (sinon les réglages)")
        ->check(within(tankRange));
    command
        .add_option("--consumption", consumption, "Consommation en L/100 km (sinon les réglages)")
        ->check(within(consumptionRange));
}

void completeVehicle(const UserSettings& settings, const CLI::App& command, double& tankLiters,
                     double& consumption)
{
    // Each figure is settled alone: with only --tank given, consumption still comes from the
    // settings.
    if (command.count("--tank") == 0) tankLiters = settings.tankLiters();
    if (command.count("--consumption") == 0) consumption = settings.consumption();
}

}  // namespace daruvel::cli
