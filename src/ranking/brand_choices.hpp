#pragma once

#include "model/station.hpp"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// What two spellings of one brand share: "E.Leclerc", "e leclerc" and "E. LECLERC" meet; so
// do "Intermarché" and "intermarche".
std::string brandKey(std::string_view brand);

// The brands a filter offers over these stations: each brand they carry, and each one already
// chosen that none of them carries (so that it can be taken back), once whatever its case and
// accents (a chosen spelling first), in alphabetical order.
std::vector<std::string> brandChoices(std::span<const Station> stations,
                                      const std::set<std::string>& chosen);

}  // namespace daruvel
