#pragma once

#include "report.hpp"

#include <cstddef>
#include <string>

namespace daruvel::cli {

// The report as a table a person takes in at a glance, in the app's French wording.
// At most `rowLimit` rows are printed (all when 0); the summary covers them all.
std::string toTable(const Report& report, std::size_t rowLimit);

}  // namespace daruvel::cli
