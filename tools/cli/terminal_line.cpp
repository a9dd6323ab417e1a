#include "cli/terminal_line.hpp"

#include "cli/display_width.hpp"

#include <string>

namespace daruvel::cli {

void TerminalLine::show(std::string_view text)
{
    if (!out_) return;
    const std::size_t width = displayWidth(text);
    // Spaces rather than an erase sequence wipe what a longer line left behind.
    *out_ << '\r' << text << std::string(drawnWidth_ > width ? drawnWidth_ - width : 0, ' ')
          << std::flush;
    drawnWidth_ = width;
}

void TerminalLine::clear()
{
    if (!out_ || drawnWidth_ == 0) return;
    *out_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
    drawnWidth_ = 0;
}

}  // namespace daruvel::cli
