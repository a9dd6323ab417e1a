#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace daruvel::cli {

// What a parsing error of CLI11 says, in French: its own texts are English. `unparsed` are the
// arguments it left, the first of which names an unknown command.
std::string parseErrorText(const CLI::ParseError& error, const std::vector<std::string>& unparsed);

}  // namespace daruvel::cli
