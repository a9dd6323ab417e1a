#pragma once

#include "model/station_query.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace daruvel {

// The texts of the portal's records queries. Numbers always use a dot, whatever the C locale.

// One query: which records match, and in which order the server returns them, so that the
// 2000 kept are the first ones in that order.
struct FeedQuery {
    std::string where;
    std::string orderBy;

    friend bool operator==(const FeedQuery&, const FeedQuery&) = default;
};

// within_distance(geom, geom'POINT(lon lat)', R.Rkm), the radius never below 0.5 km, ordered
// by distance(geom, geom'POINT(lon lat)'),id: nearest first, equal distances by id. Absent
// when a number cannot be written as a plain decimal.
std::optional<FeedQuery> radiusQuery(const StationQuery& query);

// within_distance(geom, geom'POINT(lon lat)', R.Rkm) alone, the radius as given; absent when
// the disc is not valid.
std::optional<std::string> withinDistanceFilter(const StationQuery& disc);

// id=7 OR id=12, ordered by id.
FeedQuery idsQuery(std::span<const std::int64_t> ids);

// `base` with the select, where, order_by, limit and offset parameters, in that order, after
// any parameters `base` already has.
std::string pageUrl(std::string_view base, const FeedQuery& query, std::int64_t offset);

// A query component value percent-encoded: space as %20 and "+" as %2B, never a bare "+".
std::string encodeQueryValue(std::string_view value);

}  // namespace daruvel
