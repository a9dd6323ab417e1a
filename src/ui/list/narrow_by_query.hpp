#pragma once

#include "model/station.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace daruvel {

// The stations the list's search field keeps, in their order: those whose address or city
// contains `query` by French case-insensitive comparison (accents count), or whose postal code
// starts with it exactly. The query is used as typed; an empty one keeps every station.
std::vector<const Station*> narrowByQuery(std::span<const Station* const> stations,
                                          std::string_view query);

}  // namespace daruvel
