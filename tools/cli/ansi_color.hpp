#pragma once

#include "ranking/price_color.hpp"
#include "cli/terminal_style.hpp"

#include <string>
#include <string_view>

namespace daruvel::cli {

// The nearest colour of xterm's 256-colour palette: its 6×6×6 cube or its grey ramp.
int xtermPaletteIndex(RgbColor color);

// The text in that foreground colour on a terminal of that depth; unchanged without colour.
std::string painted(std::string_view text, RgbColor color, ColorDepth depth);

}  // namespace daruvel::cli
