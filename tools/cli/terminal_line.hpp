#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

namespace daruvel::cli {

// One line of a terminal, redrawn in place and wiped at the end so that what follows starts
// on a clean line. Draws nothing without a stream.
class TerminalLine {
public:
    explicit TerminalLine(std::ostream* out) : out_(out) {}
    ~TerminalLine() { clear(); }
    TerminalLine(const TerminalLine&) = delete;
    TerminalLine& operator=(const TerminalLine&) = delete;

    void show(std::string_view text);
    void clear();

private:
    std::ostream* out_;
    std::size_t drawnWidth_ = 0;
};

}  // namespace daruvel::cli
