#include "places/place_index.hpp"

#include "places/place_key.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace daruvel {

namespace {

// Better kinds of match come first.
enum class Tier { departement, postalCode, namePrefix, wordPrefix };

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The non-empty lines, each without its line break.
std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    for (auto line : split(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) result.push_back(line);
    }
    return result;
}

template <class Number>
std::optional<Number> number(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string fault(std::string_view file, std::size_t line)
{
    return "Données des villes illisibles : " + std::string(file) + ", ligne " +
           std::to_string(line) + ".";
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return std::move(contents).str();
}

// Where a typed fragment `query` starts the name `key`, or one of its later words.
std::optional<Tier> nameTier(std::string_view key, std::string_view query)
{
    if (key.starts_with(query)) return Tier::namePrefix;
    for (auto at = key.find(query, 1); at != std::string_view::npos; at = key.find(query, at + 1)) {
        if (key[at - 1] == ' ') return Tier::wordPrefix;
    }
    return std::nullopt;
}

}  // namespace

Expected<PlaceIndex, std::string> PlaceIndex::load(const std::filesystem::path& dataDirectory)
{
    const auto townsPath = dataDirectory / "towns.tsv";
    const auto departementsPath = dataDirectory / "departements.tsv";
    const auto towns = readFile(townsPath);
    if (!towns) return "Données des villes introuvables : " + townsPath.string() + ".";
    const auto departements = readFile(departementsPath);
    if (!departements)
        return "Données des villes introuvables : " + departementsPath.string() + ".";
    return parse(*towns, *departements);
}

Expected<PlaceIndex, std::string> PlaceIndex::parse(std::string_view towns,
                                                    std::string_view departements)
{
    std::unordered_map<std::string_view, std::string_view> departementNames;
    const auto departementLines = lines(departements);
    for (std::size_t i = 0; i < departementLines.size(); ++i) {
        const auto fields = split(departementLines[i], '\t');
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty())
            return fault("departements.tsv", i + 1);
        departementNames.emplace(fields[0], fields[1]);
    }

    std::vector<Town> result;
    const auto townLines = lines(towns);
    result.reserve(townLines.size());
    for (std::size_t i = 0; i < townLines.size(); ++i) {
        const auto fields = split(townLines[i], '\t');
        if (fields.size() != 6) return fault("towns.tsv", i + 1);
        const auto latitude = number<double>(fields[3]);
        const auto longitude = number<double>(fields[4]);
        const auto population = number<std::int64_t>(fields[5]);
        const auto key = placeKey(placeWords(fields[0]), true);
        if (!latitude || !longitude || !population || key.empty() || fields[2].empty())
            return fault("towns.tsv", i + 1);

        Town town;
        town.name = fields[0];
        for (const auto code : split(fields[1], ',')) {
            if (!isDigits(code)) return fault("towns.tsv", i + 1);
            town.postalCodes.emplace_back(code);
        }
        town.departementKey = placeKey(placeWords(fields[2]), false);
        if (const auto name = departementNames.find(fields[2]); name != departementNames.end())
            town.departementName = name->second;
        town.coordinate = {*latitude, *longitude};
        town.population = *population;
        town.key = key;
        result.push_back(std::move(town));
    }
    return PlaceIndex(std::move(result));
}

std::vector<PlaceSuggestion> PlaceIndex::suggestions(std::string_view fragment,
                                                     std::size_t limit) const
{
    const auto words = placeWords(fragment);
    if (words.empty() || limit == 0) return {};
    // The last word may still be growing: "st" is as likely the start of "Strasbourg" as
    // "Saint", so the fragment is tried as typed and with its abbreviations written out.
    const std::string literal = placeKey(words, false);
    const std::string expanded = placeKey(words, true);
    const bool digitsOnly = isDigits(literal);

    struct Match {
        Tier tier;
        const Town* town;
        std::string_view postalCode;
    };
    std::vector<Match> matches;
    for (const Town& town : towns_) {
        if (town.departementKey == literal) {
            matches.push_back({Tier::departement, &town, town.postalCodes.front()});
            continue;
        }
        if (digitsOnly) {
            const auto code = std::ranges::find_if(
                town.postalCodes, [&](const std::string& c) { return c.starts_with(literal); });
            if (code != town.postalCodes.end()) matches.push_back({Tier::postalCode, &town, *code});
            continue;
        }
        auto tier = nameTier(town.key, literal);
        if (expanded != literal) {
            const auto other = nameTier(town.key, expanded);
            if (other && (!tier || *other < *tier)) tier = other;
        }
        if (tier) matches.push_back({*tier, &town, town.postalCodes.front()});
    }

    const auto better = [](const Match& a, const Match& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.town->population != b.town->population)
            return a.town->population > b.town->population;
        return a.town->name < b.town->name;
    };
    const auto kept = std::min(limit, matches.size());
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(kept),
                      matches.end(), better);

    std::vector<PlaceSuggestion> result;
    result.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const Town& town = *matches[i].town;
        result.push_back({town.name, placeSubtitle(matches[i].postalCode, town.departementName),
                          town.coordinate});
    }
    return result;
}

}  // namespace daruvel
