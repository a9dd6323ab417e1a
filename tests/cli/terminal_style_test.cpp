/*
 * Checks how facts about the terminal and the quiet flag turn into a colour depth and a progress
 * switch. Colour depends on standard output and the environment values, progress on standard error
 * and the quiet flag, and the table shows that neither side disturbs the other.
 */
#include "cli/terminal_style.hpp"

#include <gtest/gtest.h>

namespace daruvel::cli {
namespace {

TEST(TerminalStyle, ColourAndProgressOnlyWhereSomeoneWatches)
{
    // The baseline has both streams on a terminal and 256 colours; the cases are described by what
    // they change from it.
    const TerminalFacts terminal{.stdoutIsTerminal = true,
                                 .stderrIsTerminal = true,
                                 .noColor = std::nullopt,
                                 .term = "xterm-256color",
                                 .colorTerm = std::nullopt};
    // Works on a copy, so one case's change does not leak into the next.
    const auto with = [&](auto change) {
        TerminalFacts facts = terminal;
        change(facts);
        return facts;
    };
    const struct {
        const char* name;
        TerminalFacts facts;
        bool quiet;
        TerminalStyle expected;
    } cases[] = {
        {"terminal", terminal, false, {ColorDepth::palette256, true}},
        {"quiet", terminal, true, {ColorDepth::palette256, false}},
        {"24-bit terminal", with([](auto& f) { f.colorTerm = "truecolor"; }), false,
         {ColorDepth::trueColor, true}},
        {"24-bit, other spelling", with([](auto& f) { f.colorTerm = "24bit"; }), false,
         {ColorDepth::trueColor, true}},
        {"NO_COLOR", with([](auto& f) { f.noColor = "1"; }), false, {ColorDepth::none, true}},
        {"NO_COLOR empty", with([](auto& f) { f.noColor = ""; }), false,
         {ColorDepth::none, true}},
        {"NO_COLOR beats COLORTERM",
         with([](auto& f) {
             // The value is not interpreted: "0" and the empty string turn colour off just as "1"
             // does, even when COLORTERM promises 24 bits.
             f.noColor = "0";
             f.colorTerm = "truecolor";
         }),
         false, {ColorDepth::none, true}},
        {"dumb terminal", with([](auto& f) { f.term = "dumb"; }), false,
         {ColorDepth::none, true}},
        {"stdout piped", with([](auto& f) { f.stdoutIsTerminal = false; }), false,
         {ColorDepth::none, true}},
        {"stderr piped", with([](auto& f) { f.stderrIsTerminal = false; }), false,
         {ColorDepth::palette256, false}},
        {"both piped",
         with([](auto& f) {
             // With one stream piped, only the feature tied to that stream is lost; here both go.
             f.stdoutIsTerminal = false;
             f.stderrIsTerminal = false;
         }),
         false, {ColorDepth::none, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(terminalStyle(c.facts, c.quiet), c.expected) << c.name;
}

}  // namespace
}  // namespace daruvel::cli
