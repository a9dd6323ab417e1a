#pragma once

#include "model/expected.hpp"
#include "model/fuel_type.hpp"
#include "settings/user_settings.hpp"

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

// The options that stand in for the app's saved settings: what a command is not given comes
// from them.
namespace daruvel::cli {

// "--fuel : carburant inconnu « diesel » (gazole, sp95, e10, sp98, e85, gplc)".
std::string unknownFuelProblem(std::string_view text);

// --fuel, read after parsing with chosenFuel.
void addFuelOption(CLI::App& command, std::string& text);

// The fuel --fuel names, else the saved one, else gazole; or what is wrong with the text.
Expected<FuelType, std::string> chosenFuel(const UserSettings& settings, const CLI::App& command,
                                           const std::string& text);

// --tank and --consumption, within the app's ranges.
void addVehicleOptions(CLI::App& command, double& tankLiters, double& consumption);

// After parsing: the saved tank and consumption for the options left out.
void completeVehicle(const UserSettings& settings, const CLI::App& command, double& tankLiters,
                     double& consumption);

}  // namespace daruvel::cli
