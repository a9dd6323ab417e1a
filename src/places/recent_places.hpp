#pragma once

#include "model/coordinate.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// One place the user chose, remembered under the user defaults key "recentPlaces".
struct Recent {
    std::string name;
    double lat = 0;
    double lon = 0;

    friend bool operator==(const Recent&, const Recent&) = default;
};

inline constexpr std::size_t maxRecentPlaces = 8;

// The stored list: a JSON array of objects with "name" (string), "lat" and "lon" (numbers),
// keys in any order. Anything else, or nothing, reads as no recent place.
std::vector<Recent> decodeRecents(std::string_view bytes);

// The stored form of `recents`, UTF-8 JSON; empty when it cannot be written (a name that is
// not UTF-8, a coordinate that is not finite).
std::string encodeRecents(const std::vector<Recent>& recents);

// The list after choosing `name` at `coordinate`: that place first, then the others whose
// name differs (compared exactly), at most maxRecentPlaces in all.
std::vector<Recent> chooseRecent(const std::vector<Recent>& recents, const std::string& name,
                                 Coordinate coordinate);

}  // namespace daruvel
