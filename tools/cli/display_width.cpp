/*
 * Counts each byte except UTF-8 continuation bytes (10xxxxxx), so the two-byte "é" counts once.
 */
#include "cli/display_width.hpp"

#include <algorithm>

namespace daruvel::cli {

std::size_t displayWidth(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace daruvel::cli
