#pragma once

#include "cli/terminal_style.hpp"

#include <CLI/CLI.hpp>
#include <cstddef>

namespace daruvel::cli {

// How a command that lists stations prints them.
struct OutputOptions {
    bool json = false;
    std::size_t rowLimit = 20;  // text mode only; 0 = all
    TerminalStyle terminal;
};

// --json and --limit, into `output`.
void addOutputOptions(CLI::App& command, OutputOptions& output);

}  // namespace daruvel::cli
