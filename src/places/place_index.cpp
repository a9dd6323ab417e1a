/*
 * Finds towns and arrondissements for a typed fragment by scanning entries whose search keys are
 * worked out once, at construction. The fragment is reduced with the same functions as the names,
 * so both sides compare in one spelling. Each entry gives at most one match, ranked by kind, then
 * population, then name. The entries copy what they need, so the gazetteer may go once the index
 * is built.
 */
#include "places/place_index.hpp"

#include "places/place_key.hpp"

#include <algorithm>
#include <optional>

namespace daruvel {

namespace {

// Better kinds of match come first.
enum class Tier { departement, arrondissement, postalCode, namePrefix, wordPrefix };

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Where a typed fragment `query` starts the name `key`, or one of its later words.
std::optional<Tier> nameTier(std::string_view key, std::string_view query)
{
    if (key.starts_with(query)) return Tier::namePrefix;
    // Starting at 1 keeps key[at - 1] in range; position 0 was tested above. In "saint malo",
    // "malo" is found at 6, after a space, and counts; "alo" is found at 7, after "m", and does
    // not.
    for (auto at = key.find(query, 1); at != std::string_view::npos; at = key.find(query, at + 1)) {
        if (key[at - 1] == ' ') return Tier::wordPrefix;
    }
    return std::nullopt;
}

// "Lyon 3e Arrondissement" → "lyon 3", as people type it.
std::string arrondissementKey(std::string_view name)
{
    std::vector<std::string> words;
    for (auto& word : placeWords(name)) {
        if (word == "arrondissement") continue;
        // For "3e" the first non-digit is at 1, so "3" is left. "lyon" gives 0 and "15" gives
        // npos, and both stay whole.
        const auto suffix = word.find_first_not_of("0123456789");
        if (suffix != 0 && suffix != std::string::npos) word.erase(suffix);
        words.push_back(std::move(word));
    }
    return placeKey(words, false);
}

}  // namespace

PlaceIndex::PlaceIndex(const Gazetteer& gazetteer)
{
    entries_.reserve(gazetteer.towns().size() + gazetteer.arrondissements().size());
    const auto add = [&](const Town& source, std::string shortKey) {
        entries_.push_back(Entry{.name = source.name,
                                 .postalCodes = source.postalCodes,
                                 .departementKey = placeKey(placeWords(source.departement), false),
                                 .departementName = std::string(
                                     gazetteer.departementName(source.departement).value_or("")),
                                 .coordinate = {source.latitude, source.longitude},
                                 .population = source.population,
                                 .key = placeKey(placeWords(source.name), true),
                                 .shortKey = std::move(shortKey)});
    };
    // Towns get an empty shortKey, which no search can equal, since a fragment without words
    // returns early.
    for (const Town& town : gazetteer.towns()) add(town, {});
    for (const Town& arrondissement : gazetteer.arrondissements())
        add(arrondissement, arrondissementKey(arrondissement.name));
}

const PlaceIndex& PlaceIndex::bundled()
{
    static const PlaceIndex index(Gazetteer::bundled());
    return index;
}

std::vector<PlaceSuggestion> PlaceIndex::suggestions(std::string_view fragment,
                                                     std::size_t limit) const
{
    const auto words = placeWords(fragment);
    if (words.empty() || limit == 0) return {};
    // The last word may still be growing: "st" is as likely the start of "Strasbourg" as
    // "Saint", so the fragment is tried as typed and with its abbreviations written out.
    const std::string literal = placeKey(words, false);
    // "st malo" stays so in literal and becomes "saint malo" here.
    const std::string expanded = placeKey(words, true);
    const bool digitsOnly = isDigits(literal);

    // town points into entries_ and postalCode into that entry's strings, so a Match is good only
    // while the index lives.
    struct Match {
        Tier tier;
        const Entry* town;
        std::string_view postalCode;
    };
    std::vector<Match> matches;
    for (const Entry& town : entries_) {
        // The whole code must match. The continue keeps a town to one match: with "44", a town of
        // that département is not listed again for its postal code. front() requires each entry to
        // have at least one postal code.
        if (town.departementKey == literal) {
            matches.push_back({Tier::departement, &town, town.postalCodes.front()});
            continue;
        }
        // A fragment of digits alone is never compared with names. "paris 15" is not one, because
        // of its letters and space.
        if (digitsOnly) {
            // The first code that fits is the one shown: "441" against 44000 and 44100 gives
            // 44100.
            const auto code = std::ranges::find_if(
                town.postalCodes, [&](const std::string& c) { return c.starts_with(literal); });
            if (code != town.postalCodes.end()) matches.push_back({Tier::postalCode, &town, *code});
            continue;
        }
        // shortKey must be equal as a whole: "lyon 3" matches it, while "lyon" goes on to the
        // name.
        auto tier = literal == town.shortKey ? std::optional(Tier::arrondissement)
                                             : nameTier(town.key, literal);
        if (expanded != literal) {
            const auto other = nameTier(town.key, expanded);
            // The better of the two readings wins: "st" starts "strasbourg" as typed, and "saint
            // malo" only once written out.
            if (other && (!tier || *other < *tier)) tier = other;
        }
        if (tier) matches.push_back({*tier, &town, town.postalCodes.front()});
    }

    const auto better = [](const Match& a, const Match& b) {
        // Enumerators compare in the order they are declared, so moving one in Tier changes the
        // ranking.
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.town->population != b.town->population)
            return a.town->population > b.town->population;
        return a.town->name < b.town->name;
    };
    // Only the first kept matches need sorting; the min keeps the middle iterator within the
    // vector.
    const auto kept = std::min(limit, matches.size());
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(kept),
                      matches.end(), better);

    std::vector<PlaceSuggestion> result;
    result.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const Entry& town = *matches[i].town;
        result.push_back({town.name, placeSubtitle(matches[i].postalCode, town.departementName),
                          town.coordinate});
    }
    return result;
}

}  // namespace daruvel
