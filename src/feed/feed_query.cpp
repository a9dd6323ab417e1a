#include "feed/feed_query.hpp"

#include "feed/feed_limits.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <new>

namespace daruvel {

namespace {

// printf("%.*f") without the locale's decimal separator.
std::string fixed(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string radiusFilter(double latitude, double longitude, double radiusKm)
{
    return "within_distance(geom, geom'POINT(" + fixed(longitude, 5) + " " + fixed(latitude, 5) +
           ")', " + fixed(std::max(radiusKm, 0.5), 1) + "km)";
}

std::string idsFilter(std::span<const std::int64_t> ids)
{
    std::string filter;
    for (const std::int64_t id : ids) {
        if (!filter.empty()) filter += " OR ";
        filter += "id=" + std::to_string(id);
    }
    return filter;
}

std::string encodeQueryValue(std::string_view value)
{
    // curl escapes every byte outside A-Z a-z 0-9 - . _ ~, so "+" already leaves as %2B.
    struct Free {
        void operator()(char* text) const { curl_free(text); }
    };
    const std::unique_ptr<char, Free> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string pageUrl(std::string_view base, std::string_view where, std::int64_t offset)
{
    std::string url(base);
    url += "?select=" + encodeQueryValue(feedFields);
    url += "&where=" + encodeQueryValue(where);
    url += "&order_by=id&limit=" + std::to_string(feedPageSize);
    url += "&offset=" + std::to_string(offset);
    return url;
}

}  // namespace daruvel
