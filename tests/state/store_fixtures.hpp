#pragma once

#include "model/coordinate.hpp"
#include "model/station.hpp"
#include "support/geodesy.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace daruvel::testing {

inline constexpr Coordinate lyon{45.764, 4.8357};

// Kilometres east of Lyon.
inline Coordinate eastOfLyon(double km)
{
    return pointAt(lyon, 90, km);
}

// A station with only a gazole price.
inline Station station(std::int64_t id, Coordinate position, double gazole,
                       std::optional<Timestamp> updatedAt = std::nullopt)
{
    Station s;
    s.id = id;
    s.latitude = position.latitude;
    s.longitude = position.longitude;
    s.prices.set({FuelType::gazole, gazole, updatedAt});
    return s;
}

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
