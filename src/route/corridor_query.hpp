#pragma once

#include "feed/feed_query.hpp"
#include "model/coordinate.hpp"

#include <span>
#include <vector>

namespace daruvel {

// The feed queries that together bring every station within `corridorKm` of the line (and
// some more, which the ranking drops). The line is cut into legs of at most legKm, so that
// even a 20 km corridor through Paris or Lyon keeps each query well under the 2000 records
// a query brings and its URL short; each leg is the union of a few discs,
// within_distance(…) OR within_distance(…), centred along the leg simplified, ordered by id.
// Absent when a number cannot be written as a plain decimal.
std::optional<std::vector<FeedQuery>> corridorQueries(std::span<const Coordinate> line,
                                                      double corridorKm);

inline constexpr double corridorLegKm = 200;

}  // namespace daruvel
