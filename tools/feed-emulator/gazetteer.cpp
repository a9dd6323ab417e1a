/*
 * Turns two tab-separated texts into a list of towns and a map from département code to name. The
 * constructor cuts each text into lines and the lines into columns, and drops a town whose numbers
 * do not parse completely. Lookups then only read what was built.
 */
#include "gazetteer.hpp"

#include "embedded_data.hpp"

#include <charconv>

namespace daruvel {
namespace {

// The pieces are views into text, valid only while its characters are. A trailing separator yields
// a last empty piece, and empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (true) {
        const auto at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

template <class Number>
bool read(std::string_view text, Number& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole column: "12x" stops at the x and fails.
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

Gazetteer::Gazetteer(std::string_view townsTsv, std::string_view departementsTsv)
{
    for (const auto line : split(townsTsv, '\n')) {
        const auto columns = split(line, '\t');
        if (columns.size() != 6) continue;
        Town town;
        town.name = columns[0];
        for (const auto code : split(columns[1], ',')) town.postalCodes.emplace_back(code);
        town.departement = columns[2];
        if (!read(columns[3], town.latitude) || !read(columns[4], town.longitude) ||
            !read(columns[5], town.population))
            continue;
        towns_.push_back(std::move(town));
    }
    for (const auto line : split(departementsTsv, '\n')) {
        const auto columns = split(line, '\t');
        // emplace keeps the first name when a code is repeated.
        if (columns.size() == 2) departementNames_.emplace(columns[0], columns[1]);
    }
}

const Gazetteer& Gazetteer::embedded()
{
    static const Gazetteer gazetteer(embeddedTownsTsv(), embeddedDepartementsTsv());
    return gazetteer;
}

std::string Gazetteer::departementName(const std::string& code) const
{
    const auto found = departementNames_.find(code);
    return found == departementNames_.end() ? code : found->second;
}

}  // namespace daruvel
