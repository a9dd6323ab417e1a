/*
 * Turns decoded URL parameters into a checked RecordsQuery, or into the error the portal would
 * give. parseRecordsQuery takes the parameters in a fixed order and returns at the first bad one,
 * so a request with several mistakes reports only one of them. A parameter that is absent leaves
 * the default in place. The sum of offset and limit is checked last, once both are final.
 */
#include "emulator/records_query.hpp"

#include "model/parse_whole.hpp"


namespace daruvel {
namespace {

QueryError invalidParameter(std::string_view name, std::string_view found,
                            std::string_view expected)
{
    return {"InvalidRESTParameterError",
            "Invalid value for " + std::string(name) + " API parameter: " + std::string(found) +
                " was found but " + std::string(expected) + " is expected."};
}

QueryError malformed(std::string_view what)
{
    return {"ODSQLError", "ODSQL query is malformed: " + std::string(what)};
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> readInteger(std::string_view text)
{
    return parseWhole<std::int64_t>(trimmed(text));
}

// Compares character ranges directly, so the result does not depend on the locale and accented
// letters are refused. "e10_prix" passes, while "10e" fails on its leading digit and "" fails as
// empty.
bool isFieldName(std::string_view name)
{
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
    for (const char c : name)
        if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              (c >= '0' && c <= '9')))
            return false;
    return true;
}

// "a, b,c" → the names; "*" or an empty text selects every key.
Expected<std::optional<std::vector<std::string>>, QueryError> readSelect(std::string_view text)
{
    // An empty optional inside a successful result means every key, which is different from an
    // error.
    if (trimmed(text).empty() || trimmed(text) == "*")
        return std::optional<std::vector<std::string>>{};
    std::vector<std::string> names;
    while (true) {
        const auto comma = text.find(',');
        const auto name = trimmed(text.substr(0, comma));
        // Each piece must be a plain name, so "a,,b", a trailing comma as in "a," and a "*" among
        // names are all refused.
        if (!isFieldName(name))
            return malformed("unsupported select expression \"" + std::string(name) + "\"");
        names.emplace_back(name);
        // Must come before the prefix is removed: npos + 1 wraps to 0, which would leave the text
        // as it is and loop forever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return std::optional{std::move(names)};
}

}  // namespace

Expected<RecordsQuery, QueryError> parseRecordsQuery(const QueryParameters& parameters)
{
    RecordsQuery query;
    if (const auto select = parameters.find("select")) {
        auto names = readSelect(*select);
        if (!names) return std::move(names).error();
        query.select = std::move(names).value();
    }
    if (const auto where = parameters.find("where")) {
        auto filter = parseWhereFilter(*where);
        if (!filter)
            return malformed("unsupported where expression \"" + std::string(*where) + "\"");
        query.where = std::move(*filter);
    }
    if (const auto orderBy = parameters.find("order_by")) {
        auto keys = parseOrderBy(*orderBy);
        if (!keys)
            return malformed("unsupported order_by expression \"" + std::string(trimmed(*orderBy)) +
                             "\"");
        query.orderBy = std::move(*keys);
    }
    if (const auto limit = parameters.find("limit")) {
        const auto value = readInteger(*limit);
        // The bounds are written out in the message, so a change to maxLimit needs the same change
        // there; the same holds for maxWindow below.
        if (!value || *value < 1 || *value > RecordsQuery::maxLimit)
            return invalidParameter("limit", *limit, "1 <= limit <= 100");
        query.limit = *value;
    }
    if (const auto offset = parameters.find("offset")) {
        const auto value = readInteger(*offset);
        if (!value || *value < 0) return invalidParameter("offset", *offset, "offset >= 0");
        query.offset = *value;
    }
    // Subtracting from the constant avoids the overflow that adding limit to a huge offset could
    // cause. With limit 100, offset 9900 passes and 9901 is refused.
    if (query.offset > RecordsQuery::maxWindow - query.limit)
        return invalidParameter("offset + limit",
                                std::to_string(query.offset) + " + " + std::to_string(query.limit),
                                "offset + limit <= 10000");
    return query;
}

}  // namespace daruvel
