#pragma once

#include "cli/report.hpp"
#include "cli/terminal_style.hpp"

#include <cstddef>
#include <string>

namespace daruvel::cli {

// The report as a table a person takes in at a glance, in the app's French wording.
// At most `rowLimit` rows are printed (all when 0); the summary covers them all. Prices take
// the app's green-to-red colour at the given depth.
std::string toTable(const Report& report, std::size_t rowLimit, ColorDepth color);

}  // namespace daruvel::cli
