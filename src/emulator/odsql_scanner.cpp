/*
 * Reads query-language tokens by shrinking a view from the front, so the scanner copies no text
 * and the text must outlive it. Each read skips blanks, then either consumes its token or leaves
 * it for another attempt, which lets a parser try alternatives in turn. geomPoint builds on these
 * reads but does not rewind after a partial match.
 */
#include "emulator/odsql_scanner.hpp"

#include <charconv>
#include <cmath>

namespace daruvel {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isWordCharacter(char c)
{
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool OdsqlScanner::atEnd()
{
    skipBlanks();
    return text_.empty();
}

bool OdsqlScanner::accept(std::string_view literal)
{
    skipBlanks();
    if (text_.size() < literal.size()) return false;
    for (std::size_t i = 0; i < literal.size(); ++i)
        if (lower(text_[i]) != lower(literal[i])) return false;
    // Reached only once the whole literal has matched, so a failed attempt costs nothing but the
    // leading blanks.
    text_.remove_prefix(literal.size());
    return true;
}

bool OdsqlScanner::acceptWord(std::string_view word)
{
    // accept() consumes the word before the character after it can be checked, so the position is
    // saved: "id" matches the start of "idx", then is put back.
    const auto saved = text_;
    if (accept(word) && (text_.empty() || !isWordCharacter(text_.front()))) return true;
    text_ = saved;
    return false;
}

std::optional<double> OdsqlScanner::number()
{
    skipBlanks();
    double value = 0;
    const auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    // from_chars also reads "inf" and "nan", which are no use as coordinates.
    if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
    text_.remove_prefix(static_cast<std::size_t>(end - text_.data()));
    return value;
}

std::optional<std::int64_t> OdsqlScanner::integer()
{
    skipBlanks();
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    // A value too large for 64 bits fails here too. Reading stops at the first non-digit, so
    // "12.5" gives 12 and leaves ".5".
    if (ec != std::errc{}) return std::nullopt;
    text_.remove_prefix(static_cast<std::size_t>(end - text_.data()));
    return value;
}

void OdsqlScanner::skipBlanks()
{
    while (!text_.empty() && isBlank(text_.front())) text_.remove_prefix(1);
}

std::optional<GeoPoint> geomPoint(OdsqlScanner& in)
{
    // On failure the tokens already read stay consumed, so a caller should give up rather than try
    // another form.
    if (!in.accept("geom") || !in.accept("'POINT") || !in.accept("(")) return std::nullopt;
    const auto longitude = in.number();
    const auto latitude = in.number();
    if (!longitude || !latitude || !in.accept(")") || !in.accept("'")) return std::nullopt;
    return GeoPoint{*longitude, *latitude};
}

}  // namespace daruvel
