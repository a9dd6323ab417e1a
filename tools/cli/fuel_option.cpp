/*
 * Registers --fuel as free text and resolves it after parsing, so a bad name gets the French
 * message with the accepted ones listed.
 */
#include "cli/fuel_option.hpp"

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
    // Counting occurrences tells an absent option from a given one; gazole is the last resort.
    if (command.count("--fuel") == 0) return settings.defaultFuel().value_or(FuelType::gazole);
    if (const auto fuel = fromRawValue(allFuelTypes, text)) return *fuel;
    return unknownFuelProblem(text);
}

}  // namespace daruvel::cli
