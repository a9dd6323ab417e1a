#pragma once

#include "model/station.hpp"

#include <cstdint>
#include <vector>

namespace daruvel::testing {

// The ids of a list of stations, in order.
inline std::vector<std::int64_t> ids(const std::vector<Station>& stations)
{
    std::vector<std::int64_t> result;
    for (const Station& s : stations) result.push_back(s.id);
    return result;
}

inline std::vector<std::int64_t> ids(const std::vector<const Station*>& stations)
{
    std::vector<std::int64_t> result;
    for (const Station* s : stations) result.push_back(s->id);
    return result;
}

}  // namespace daruvel::testing
