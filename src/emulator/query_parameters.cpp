/*
 * Splits a query string into decoded name and value pairs, kept in order with duplicates, and
 * looks them up by name. One bad escape makes the whole query fail to decode.
 */
#include "emulator/query_parameters.hpp"

namespace daruvel {
namespace {

std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> decodeComponent(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must be present: "%4" at the end is refused, while "%41" gives 4 * 16 +
            // 1 = 65, the letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            const auto high = hexDigit(text[i + 1]);
            const auto low = hexDigit(text[i + 2]);
            if (!high || !low) return std::nullopt;
            out += static_cast<char>(*high * 16 + *low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<QueryParameters> QueryParameters::decode(std::string_view query)
{
    QueryParameters parameters;
    while (!query.empty()) {
        // Splitting comes before decoding, so an escaped "%26" stays inside its value instead of
        // starting a new pair.
        const auto amp = query.find('&');
        const auto piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        // Tolerates doubled or trailing separators, as in "a=1&&b=2&".
        if (piece.empty()) continue;
        const auto eq = piece.find('=');
        auto name = decodeComponent(piece.substr(0, eq));
        // Only the first '=' separates, so "a=b=c" gives the value "b=c"; a name without one gets
        // an empty value.
        auto value = decodeComponent(eq == std::string_view::npos ? std::string_view{}
                                                                  : piece.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        parameters.entries_.emplace_back(std::move(*name), std::move(*value));
    }
    return parameters;
}

std::optional<std::string_view> QueryParameters::find(std::string_view name) const
{
    // The first of several equal names wins. The result is a view into the stored entry, valid
    // only while these parameters live unchanged.
    for (const auto& [key, value] : entries_)
        if (key == name) return value;
    return std::nullopt;
}

}  // namespace daruvel
