/*
 * Reads a signed integer by dropping one leading '+', which std::from_chars would reject, and
 * passing the rest to parseWhole.
 */
#include "model/signed_decimal.hpp"

#include "model/parse_whole.hpp"


namespace daruvel {

std::optional<std::int64_t> parseSignedDecimal(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    return parseWhole<std::int64_t>(text);
}

}  // namespace daruvel
