/*
 * Joins a command's examples and its meaning of status 1 into the closing help text.
 */
#include "cli/help_footer.hpp"

namespace daruvel::cli {

std::string helpFooter(std::string_view examples, std::string_view failure)
{
    return "Exemple :\n" + std::string(examples) + "\n\nCodes de sortie : 0 fait, 1 " +
           std::string(failure) + ", 2 argument invalide.";
}

}  // namespace daruvel::cli
