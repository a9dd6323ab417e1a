/*
 * Parses the where text of a request into a filter and yields nullopt for text outside the
 * grammar. parseWhereFilter picks one of two forms, a distance around a point or a chain of id
 * comparisons, and hands the same Scanner on, so the sub-parser carries on after what was already
 * consumed. Each accepted token shortens the scanner's view, and both forms must reach the end of
 * the text.
 */
#include "where_filter.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace daruvel {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A cursor over the where text; every method skips the blanks before its token.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd()
    {
        skipBlanks();
        return text_.empty();
    }

    // Case-insensitive literal.
    bool accept(std::string_view literal)
    {
        skipBlanks();
        if (text_.size() < literal.size()) return false;
        for (std::size_t i = 0; i < literal.size(); ++i)
            if (lower(text_[i]) != lower(literal[i])) return false;
        text_.remove_prefix(literal.size());
        return true;
    }

    // A keyword must not run on into a longer word ("ORid").
    bool acceptWord(std::string_view word)
    {
        // accept() has already moved the cursor when the following character turns out wrong, so
        // the position is restored for the caller.
        const auto saved = text_;
        if (accept(word) && (text_.empty() || isBlank(text_.front()))) return true;
        text_ = saved;
        return false;
    }

    std::optional<double> number()
    {
        skipBlanks();
        double value = 0;
        const auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        // from_chars also reads "inf" and "nan", which pass the error check, so finiteness is
        // tested separately.
        if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
        text_.remove_prefix(static_cast<std::size_t>(end - text_.data()));
        return value;
    }

    // Stops at the first character that cannot continue the integer: "12.5" gives 12 and leaves
    // ".5", which parseIdIn then refuses because the text has not ended.
    std::optional<std::int64_t> integer()
    {
        skipBlanks();
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (ec != std::errc{}) return std::nullopt;
        text_.remove_prefix(static_cast<std::size_t>(end - text_.data()));
        return value;
    }

private:
    void skipBlanks()
    {
        while (!text_.empty() && isBlank(text_.front())) text_.remove_prefix(1);
    }

    std::string_view text_;
};

std::optional<WhereFilter> parseWithinDistance(Scanner& in)
{
    if (!in.accept("(") || !in.accept("geom") || !in.accept(",") || !in.accept("geom") ||
        !in.accept("'POINT") || !in.accept("("))
        return std::nullopt;
    // Longitude comes first, as in WKT points, and a comma between the two numbers is refused.
    const auto longitude = in.number();
    const auto latitude = in.number();
    if (!longitude || !latitude || !in.accept(")") || !in.accept("'") || !in.accept(","))
        return std::nullopt;
    const auto radius = in.number();
    if (!radius || *radius < 0) return std::nullopt;
    double metresPerUnit = 0;
    if (in.accept("km"))
        metresPerUnit = 1000;
    else if (in.accept("m"))
        metresPerUnit = 1;
    else
        return std::nullopt;
    if (!in.accept(")") || !in.atEnd()) return std::nullopt;
    // The radius is stored in metres: "2.5km" gives 2.5 * 1000 = 2500.
    return WithinDistance{*longitude, *latitude, *radius * metresPerUnit};
}

std::optional<WhereFilter> parseIdIn(Scanner& in)
{
    IdIn filter;
    do {
        if (!in.accept("id") || !in.accept("=")) return std::nullopt;
        const auto id = in.integer();
        if (!id) return std::nullopt;
        filter.ids.push_back(*id);
    } while (in.acceptWord("OR"));
    if (!in.atEnd()) return std::nullopt;
    return filter;
}

}  // namespace

std::optional<WhereFilter> parseWhereFilter(std::string_view text)
{
    Scanner in(text);
    // Blank text is valid and gives a default-constructed filter, distinct from the nullopt of a
    // parse error.
    if (in.atEnd()) return WhereFilter{};
    if (in.accept("within_distance")) return parseWithinDistance(in);
    return parseIdIn(in);
}

}  // namespace daruvel
