#pragma once

#include "cli/report.hpp"

#include <string>

namespace daruvel::cli {

// The report as one JSON document: a search with its centre, radius, fuel, sort and
// statistics, or a lookup with its stations alone.
std::string toJson(const Report& report);

}  // namespace daruvel::cli
