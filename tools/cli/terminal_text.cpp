/*
 * Reduces outside text to one line, with breaks becoming spaces.
 */
#include "cli/terminal_text.hpp"

#include "model/outside_text.hpp"

namespace daruvel::cli {

std::string terminalSafe(std::string_view text)
{
    return displayText(text, LineBreaks::toSpace);
}

}  // namespace daruvel::cli
