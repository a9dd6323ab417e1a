/*
 * Wraps the number and identifier parsers as CLI11 validators. An empty string from a check means
 * the text is accepted; anything else becomes the error message.
 */
#include "cli/option_checks.hpp"

namespace daruvel::cli {

CLI::Validator within(NumberRange range)
{
    return CLI::Validator([range](const std::string& text) { return numberProblem(text, range); },
                          "");
}

CLI::Validator stationId()
{
    return CLI::Validator(
        [](const std::string& text) {
            return parseId(text)
                       ? std::string()
                       : "identifiant entier (chiffres décimaux) attendu, pas « " + text + " »";
        },
        "");
}

}  // namespace daruvel::cli
