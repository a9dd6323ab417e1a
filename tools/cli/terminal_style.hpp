#pragma once

#include <optional>
#include <string>

namespace daruvel::cli {

enum class ColorDepth { none, palette256, trueColor };

// What the process knows of where its output goes.
struct TerminalFacts {
    bool stdoutIsTerminal = false;
    bool stderrIsTerminal = false;
    std::optional<std::string> noColor;    // NO_COLOR
    std::optional<std::string> term;       // TERM
    std::optional<std::string> colorTerm;  // COLORTERM

    static TerminalFacts ofThisProcess();
};

// How the CLI decorates its output: colours in the table and a progress line on stderr.
struct TerminalStyle {
    ColorDepth color = ColorDepth::none;
    bool progress = false;

    friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// Colour only on a terminal that can show it and when NO_COLOR is not set, whatever its
// value; progress only on a terminal and without --quiet.
TerminalStyle terminalStyle(const TerminalFacts& facts, bool quiet);

}  // namespace daruvel::cli
