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
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{}) return std::nullopt;
    return std::string(buffer.data(), end);
}

}  // namespace

std::optional<FeedQuery> radiusQuery(const StationQuery& query)
{
    const auto lon = fixed(query.center.longitude, 5);
    const auto lat = fixed(query.center.latitude, 5);
    const auto radius = fixed(std::max(query.radiusKm, 0.5), 1);
    if (!lon || !lat || !radius) return std::nullopt;
    const std::string centre = "geom'POINT(" + *lon + " " + *lat + ")'";
    return FeedQuery{"within_distance(geom, " + centre + ", " + *radius + "km)",
                     "distance(geom, " + centre + "),id"};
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
