/*
 * Parses a comma-separated list of sort keys, earlier keys first in the result, and rejects the
 * whole text if one key is malformed.
 */
#include "emulator/order_by.hpp"

namespace daruvel {
namespace {

std::optional<OrderKey> orderKey(OdsqlScanner& in)
{
    OrderKey key;
    if (in.acceptWord("distance")) {
        if (!in.accept("(") || !in.acceptWord("geom") || !in.accept(",")) return std::nullopt;
        key.distanceFrom = geomPoint(in);
        // An id key needs no field set, since an absent distanceFrom already means ordering by id.
        if (!key.distanceFrom || !in.accept(")")) return std::nullopt;
    } else if (!in.acceptWord("id")) {
        return std::nullopt;
    }
    if (in.acceptWord("desc"))
        key.descending = true;
    else
        in.acceptWord("asc");
    return key;
}

}  // namespace

std::optional<std::vector<OrderKey>> parseOrderBy(std::string_view text)
{
    OdsqlScanner in(text);
    std::vector<OrderKey> keys;
    if (in.atEnd()) return keys;
    // A comma promises another key, so "id," fails.
    do {
        auto key = orderKey(in);
        if (!key) return std::nullopt;
        keys.push_back(*key);
    } while (in.accept(","));
    // Leftover text, as in "id foo", is an error rather than ignored.
    if (!in.atEnd()) return std::nullopt;
    return keys;
}

}  // namespace daruvel
