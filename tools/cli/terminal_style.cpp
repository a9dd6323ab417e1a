/*
 * Decides how output is decorated in two steps: the streams and environment are read into plain
 * facts, then the style is derived from those facts alone. Colour follows stdout and progress
 * follows stderr, so redirecting one leaves the other's decoration as it was.
 */
#include "cli/terminal_style.hpp"

#include <cstdlib>
#include <unistd.h>

namespace daruvel::cli {

namespace {

std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

ColorDepth colorDepth(const TerminalFacts& facts)
{
    if (!facts.stdoutIsTerminal || facts.noColor || facts.term == "dumb") return ColorDepth::none;
    if (facts.colorTerm == "truecolor" || facts.colorTerm == "24bit") return ColorDepth::trueColor;
    // The fallback for the remaining terminals, including one where TERM is not set.
    return ColorDepth::palette256;
}

}  // namespace

TerminalFacts TerminalFacts::ofThisProcess()
{
    return {.stdoutIsTerminal = ::isatty(STDOUT_FILENO) == 1,
            .stderrIsTerminal = ::isatty(STDERR_FILENO) == 1,
            .noColor = environment("NO_COLOR"),
            .term = environment("TERM"),
            .colorTerm = environment("COLORTERM")};
}

TerminalStyle terminalStyle(const TerminalFacts& facts, bool quiet)
{
    return {.color = colorDepth(facts), .progress = facts.stderrIsTerminal && !quiet};
}

}  // namespace daruvel::cli
