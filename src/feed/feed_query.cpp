/*
 * Writes the texts of a portal query: the filter, the order and the page URL. A number too long to
 * write makes the whole query absent instead of cutting it short. FeedQuery holds plain text;
 * pageUrl does the percent-encoding, so encoding earlier would encode twice.
 */
#include "feed/feed_query.hpp"

#include "feed/feed_limits.hpp"
#include "net/url_policy.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <new>
#include <utility>

namespace daruvel {

namespace {

// printf("%.*f") without the locale's decimal separator; absent when it does not fit, as
// 1e62 km would not.
std::optional<std::string> fixed(double value, int decimals)
{
    // With one decimal, 1e61 takes 62 digits, a dot and a decimal, exactly 64; 1e62 needs 65 and
    // fails.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) return std::nullopt;
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(buffer.data(), end);
}

std::optional<std::string> pointText(Coordinate point)
{
    // Longitude goes first in POINT, the reverse of Coordinate: 48.8566, 2.3522 gives
    // POINT(2.35220 48.85660).
    const auto lon = fixed(point.longitude, 5);
    const auto lat = fixed(point.latitude, 5);
    if (!lon || !lat) return std::nullopt;
    return "geom'POINT(" + *lon + " " + *lat + ")'";
}

}  // namespace

std::optional<std::string> withinDistanceFilter(const StationQuery& disc)
{
    const auto centre = pointText(disc.center);
    const auto radius = fixed(disc.radiusKm, 1);
    if (!disc.isValid() || !centre || !radius) return std::nullopt;
    return "within_distance(geom, " + *centre + ", " + *radius + "km)";
}

std::optional<FeedQuery> radiusQuery(const StationQuery& query)
{
    // Raised before the disc is tested, so 0.2 is judged and sent as 0.5km.
    auto where = withinDistanceFilter({query.center, std::max(query.radiusKm, 0.5)});
    if (!where) return std::nullopt;
    // The centre can be dereferenced: the filter above already wrote the same one.
    return FeedQuery{std::move(*where), "distance(geom, " + *pointText(query.center) + "),id"};
}

FeedQuery idsQuery(std::span<const std::int64_t> ids)
{
    FeedQuery query{.where = {}, .orderBy = "id"};
    for (const std::int64_t id : ids) {
        if (!query.where.empty()) query.where += " OR ";
        query.where += "id=" + std::to_string(id);
    }
    return query;
}

std::string encodeQueryValue(std::string_view value)
{
    auto encoded = percentEncoded(value);
    if (!encoded) throw std::bad_alloc();
    return std::move(*encoded);
}

std::string pageUrl(std::string_view base, const FeedQuery& query, std::int64_t offset)
{
    std::string url(base);
    // A base ending in "?a=1" gets "&"; one ending in "?" or "&" gets nothing, which avoids an
    // empty parameter.
    if (url.find('?') == std::string::npos)
        url += '?';
    else if (!url.ends_with('?') && !url.ends_with('&'))
        url += '&';
    url += "select=" + encodeQueryValue(feedFields);
    url += "&where=" + encodeQueryValue(query.where);
    url += "&order_by=" + encodeQueryValue(query.orderBy);
    url += "&limit=" + std::to_string(feedPageSize);
    url += "&offset=" + std::to_string(offset);
    return url;
}

}  // namespace daruvel
