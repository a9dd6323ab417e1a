#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace daruvel {

// The texts of the portal's records queries. Numbers always use a dot, whatever the C locale.

// within_distance(geom, geom'POINT(lon lat)', R.Rkm), the radius never below 0.5 km.
std::string radiusFilter(double latitude, double longitude, double radiusKm);

// id=7 OR id=12
std::string idsFilter(std::span<const std::int64_t> ids);

// `base` with the select, where, order_by, limit and offset parameters, in that order.
std::string pageUrl(std::string_view base, std::string_view where, std::int64_t offset);

// A query component value percent-encoded: space as %20 and "+" as %2B, never a bare "+".
std::string encodeQueryValue(std::string_view value);

}  // namespace daruvel
