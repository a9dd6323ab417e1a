/*
 * Builds the tables of towns, arrondissements and département names from three tab-separated
 * texts. Parsing reads the départements first, then puts both town files through the same routine,
 * and stops at the first bad line with a French sentence. The bundled gazetteer does this once, on
 * the texts built into the program. Fields are handled as views and copied when kept, so the
 * source texts need not outlive the result.
 */
#include "places/gazetteer.hpp"

#include "model/parse_whole.hpp"
#include "model/text_split.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace daruvel {

// Generated from data/*.tsv.
std::string_view bundledTownsTsv();
std::string_view bundledDepartementsTsv();
std::string_view bundledArrondissementsTsv();

namespace {

// The non-empty lines, each without its line break.
std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    for (auto line : splitText(text, '\n')) {
        // Text with "\r\n" line ends keeps a "\r" after the split. It goes before the emptiness
        // test, so that a blank line of that kind is dropped too.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) result.push_back(line);
    }
    return result;
}

bool isDigits(std::string_view text)
{
    // all_of is true of an empty range, so empty text has to be ruled out separately.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string fault(std::string_view file, std::size_t line)
{
    return "Données des villes illisibles : " + std::string(file) + ", ligne " +
           std::to_string(line) + ".";
}

// The lines of towns.tsv's columns in `text`, or the first that is not one.
Expected<std::vector<Town>, std::string> parseTowns(std::string_view text, std::string_view file)
{
    const auto townLines = lines(text);
    std::vector<Town> towns;
    towns.reserve(townLines.size());
    for (std::size_t i = 0; i < townLines.size(); ++i) {
        // The columns are name, postal codes separated by commas, département code, latitude,
        // longitude and population.
        const auto fields = splitText(townLines[i], '\t');
        if (fields.size() != 6) return fault(file, i + 1);
        const auto latitude = parseWhole<double>(fields[3]);
        const auto longitude = parseWhole<double>(fields[4]);
        const auto population = parseWhole<std::int64_t>(fields[5]);
        // The numbers are tested for having parsed, not for their value, so a population of 0
        // passes.
        if (fields[0].empty() || fields[2].empty() || !latitude || !longitude || !population)
            return fault(file, i + 1);

        Town town{.name = std::string(fields[0]),
                  .postalCodes = {},
                  .departement = std::string(fields[2]),
                  .latitude = *latitude,
                  .longitude = *longitude,
                  .population = *population};
        // Codes stay text, so "01000" keeps its leading zero and can be matched by its first
        // digits.
        for (const auto code : splitText(fields[1], ',')) {
            if (!isDigits(code)) return fault(file, i + 1);
            town.postalCodes.emplace_back(code);
        }
        towns.push_back(std::move(town));
    }
    return towns;
}

}  // namespace

Expected<Gazetteer, std::string> Gazetteer::parse(std::string_view towns,
                                                  std::string_view departements,
                                                  std::string_view arrondissements)
{
    // Filled locally and returned only once all three texts are read, so a failure never hands out
    // a half-filled gazetteer.
    Gazetteer gazetteer;
    const auto departementLines = lines(departements);
    for (std::size_t i = 0; i < departementLines.size(); ++i) {
        const auto fields = splitText(departementLines[i], '\t');
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty())
            return fault("departements.tsv", i + 1);
        // emplace keeps the first name if a code comes twice.
        gazetteer.departementNames_.emplace(fields[0], fields[1]);
    }

    auto parsedTowns = parseTowns(towns, "towns.tsv");
    if (!parsedTowns) return std::move(parsedTowns).error();
    gazetteer.towns_ = std::move(parsedTowns).value();
    // The default, empty text has no lines and gives an empty list, not an error.
    auto parsedArrondissements = parseTowns(arrondissements, "arrondissements.tsv");
    if (!parsedArrondissements) return std::move(parsedArrondissements).error();
    gazetteer.arrondissements_ = std::move(parsedArrondissements).value();
    return gazetteer;
}

const Gazetteer& Gazetteer::bundled()
{
    // A local static is initialised once, even when several threads arrive together. If the
    // initialiser throws, the next call tries again.
    static const Gazetteer gazetteer = [] {
        auto parsed =
            parse(bundledTownsTsv(), bundledDepartementsTsv(), bundledArrondissementsTsv());
        // The build embeds data/ as committed; failing here is a packaging fault.
        if (!parsed) throw std::logic_error(parsed.error());
        return std::move(parsed).value();
    }();
    return gazetteer;
}

std::optional<std::string_view> Gazetteer::departementName(std::string_view code) const
{
    // The map's std::less<> lets find take a view without building a string. The view returned
    // points into the map, so it must not outlive this gazetteer.
    const auto found = departementNames_.find(code);
    if (found == departementNames_.end()) return std::nullopt;
    return found->second;
}

}  // namespace daruvel
