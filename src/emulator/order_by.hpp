#pragma once

#include "emulator/odsql_scanner.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace daruvel {

// One key of an order_by: the record's id, or its distance from a point; ascending unless
// DESC. Records without the value (no id, no position) come last either way.
struct OrderKey {
    std::optional<GeoPoint> distanceFrom;  // absent: by id
    bool descending = false;

    friend bool operator==(const OrderKey&, const OrderKey&) = default;
};

// "distance(geom, geom'POINT(2.35222 48.85661)'),id", keys separated by commas, each optionally
// followed by ASC or DESC; an empty text orders by nothing. Absent when malformed, or when a
// key is neither of the two.
std::optional<std::vector<OrderKey>> parseOrderBy(std::string_view text);

}  // namespace daruvel
