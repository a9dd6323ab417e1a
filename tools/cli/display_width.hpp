#pragma once

#include <cstddef>
#include <string_view>

namespace daruvel::cli {

// Terminal columns taken by UTF-8 text: one a code point, which holds for the Latin
// script, digits and the spaces the formatters emit.
std::size_t displayWidth(std::string_view text);

}  // namespace daruvel::cli
