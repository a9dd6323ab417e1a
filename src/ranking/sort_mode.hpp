/*
 * Defines the sort orders with their stored identifiers and French labels. indexOf turns an
 * enumerator into an array position, so the enum and the tables in rawValue and label must keep
 * the same order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace daruvel {

// The four orders of the station list, in picker order.
enum class SortMode : std::uint8_t { price, distance, updated, fullTank };

inline constexpr std::array<SortMode, 4> allSortModes{SortMode::price, SortMode::distance,
                                                      SortMode::updated, SortMode::fullTank};

// Relies on the enumerators counting up from 0; a fifth one would index past both four-entry
// tables unless they grew too.
constexpr std::size_t indexOf(SortMode mode)
{
    return static_cast<std::size_t>(mode);
}

// Identifier and stored form.
constexpr std::string_view rawValue(SortMode mode)
{
    constexpr std::array<std::string_view, 4> raw{"price", "distance", "updated", "fullTank"};
    return raw[indexOf(mode)];
}

constexpr std::string_view label(SortMode mode)
{
    constexpr std::array<std::string_view, 4> labels{"Prix", "Distance", "Mise à jour",
                                                     "Coût réel (trajet inclus)"};
    return labels[indexOf(mode)];
}

}  // namespace daruvel
