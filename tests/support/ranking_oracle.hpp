#pragma once

#include "model/station.hpp"
#include "ranking/ranking_input.hpp"

#include <vector>

namespace daruvel::testing {

// The selection written the plain way, to check the fast one against: every check
// measured exactly, comparators that measure distances and costs on every comparison.
bool oracleMatches(const Station& station, const StationFilters& filters, Coordinate center,
                   Timestamp now);
std::vector<const Station*> oracleVisibleStations(const RankingInput& input);

}  // namespace daruvel::testing
