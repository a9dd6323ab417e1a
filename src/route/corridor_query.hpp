#pragma once

#include "feed/feed_query.hpp"
#include "model/coordinate.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace daruvel {

// The feed queries that together bring every station within `corridorKm` of the line (and
// some more, which the ranking drops). The line is cut into legs of at most corridorLegKm,
// however long its segments, so that even a 20 km corridor through Paris or Lyon keeps each
// query well under the 2000 records a query brings; each leg is the union of discs,
// within_distance(…) OR within_distance(…), centred along the leg simplified, ordered by id,
// and split into as many queries as it takes to keep each filter, percent-encoded, within
// corridorWhereBytes. Absent when a number cannot be written as a plain decimal.
std::optional<std::vector<FeedQuery>> corridorQueries(std::span<const Coordinate> line,
                                                      double corridorKm);

inline constexpr double corridorLegKm = 200;
// With the other parameters a page's URL stays under 5 kB: servers commonly refuse request
// lines past 8 kB (the emulator, libmicrohttpd, past 32 kB) with a 414.
inline constexpr std::size_t corridorWhereBytes = 4000;

}  // namespace daruvel
