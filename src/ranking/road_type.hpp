#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace daruvel {

// Whether the user wants motorway stations, the others, or both; in picker order.
enum class RoadType : std::uint8_t { all, road, highway };

inline constexpr std::array<RoadType, 3> allRoadTypes{RoadType::all, RoadType::road,
                                                      RoadType::highway};

constexpr std::size_t indexOf(RoadType type)
{
    return static_cast<std::size_t>(type);
}

// Identifier and stored form.
constexpr std::string_view rawValue(RoadType type)
{
    constexpr std::array<std::string_view, 3> raw{"all", "road", "highway"};
    return raw[indexOf(type)];
}

constexpr std::string_view label(RoadType type)
{
    constexpr std::array<std::string_view, 3> labels{"Toutes", "Hors autoroute", "Autoroute"};
    return labels[indexOf(type)];
}

}  // namespace daruvel
