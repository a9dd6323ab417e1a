#pragma once

#include "model/station.hpp"
#include "ranking/ranking_input.hpp"

#include <vector>

namespace daruvel {

// The stations that pass the filters, in the chosen order: pointers into
// input.stations, valid as long as those stations are. Ties keep feed order.
//  - price: cheapest first, equal prices nearest to distanceOrigin first;
//  - distance: nearest to distanceOrigin first;
//  - updated: most recently updated first, undated last;
//  - fullTank: lowest realCost first.
// Distances are measured only where the order needs them (all of them for distance and
// fullTank, equal prices for price, none for updated); callers that show a distance ask
// distanceKm for the rows they show.
std::vector<const Station*> visibleStations(const RankingInput& input);

}  // namespace daruvel
