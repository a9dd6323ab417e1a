/*
 * Builds CLI11 validators that look at an option's raw text before conversion; each returns an
 * empty string to accept it and a message to refuse it.
 */
#include "cli/option_checks.hpp"

#include "model/parse_whole.hpp"
#include "model/station_id.hpp"

namespace daruvel::cli {

CLI::Validator within(NumberRange range)
{
    // The range is captured by copy because the validator outlives this call.
    return CLI::Validator([range](const std::string& text) { return numberProblem(text, range); },
                          "");
}

CLI::Validator stationId()
{
    return CLI::Validator(
        [](const std::string& text) {
            return parseStationId(text)
                       ? std::string()
                       : "identifiant de station de " + std::to_string(minStationId) + " à " +
                             std::to_string(maxStationId) + " attendu, pas « " + text + " »";
        },
        "");
}

CLI::Validator alertNumber()
{
    return CLI::Validator(
        [](const std::string& text) {
            const auto number = parseWhole<std::int64_t>(text);
            // Unreadable text and numbers below 1 are refused alike: "0" parses but fails the
            // second test.
            return number && *number > 0
                       ? std::string()
                       : "numéro d'alerte (entier à partir de 1) attendu, pas « " + text + " »";
        },
        "");
}

}  // namespace daruvel::cli
