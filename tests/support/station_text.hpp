#pragma once

#include "model/station.hpp"

#include <string>
#include <vector>

namespace daruvel::testing {

// The stations as indented JSON, every field as it stands in the value (times in UTC, absent
// as null), one key a line: a text to compare with a golden file.
std::string stationsText(const std::vector<Station>& stations);

}  // namespace daruvel::testing
