#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace daruvel {

// within_distance(geom, geom'POINT(lon lat)', 10.0km)
struct WithinDistance {
    double longitude = 0;
    double latitude = 0;
    double radiusMeters = 0;

    friend bool operator==(const WithinDistance&, const WithinDistance&) = default;
};

// within_distance(…) OR within_distance(…): a record within any of the discs.
struct WithinAnyDistance {
    std::vector<WithinDistance> discs;

    friend bool operator==(const WithinAnyDistance&, const WithinAnyDistance&) = default;
};

// id=7 OR id=12
struct IdIn {
    std::vector<std::int64_t> ids;

    friend bool operator==(const IdIn&, const IdIn&) = default;
};

// The part of the portal's query language that clients of this feed send; monostate is "all".
using WhereFilter = std::variant<std::monostate, WithinAnyDistance, IdIn>;

// Absent when the text is none of the three forms; one disc is a union of one. Blanks between
// tokens are free, keywords ignore case, the radius unit is "km" or "m".
std::optional<WhereFilter> parseWhereFilter(std::string_view text);

}  // namespace daruvel
