#pragma once

#include <string>
#include <string_view>

namespace daruvel::cli {

// Outside text as one line safe to print on a terminal (displayText): no escape sequence,
// forged line or reordering can come from it.
std::string terminalSafe(std::string_view text);

}  // namespace daruvel::cli
