/*
 * Answers address searches with GeoJSON made up from the gazetteer. The query is cut into words
 * and a leading house number is set aside; the place index is then tried for towns, and failing
 * that the words are read as a street, with or without a town at the end. Positions, codes and the
 * choice of large towns come from hashes of the text, so the same query on the same gazetteer and
 * index gets the same answer. Nothing is kept between calls.
 */
#include "emulator/geocoder_endpoint.hpp"

#include "places/place_key.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace daruvel {

namespace {

using nlohmann::json;

constexpr std::size_t defaultLimit = 10;
constexpr std::size_t maxLimit = 50;
constexpr std::size_t townsToPickFrom = 40;
constexpr double spreadDegrees = 0.012;  // about a kilometre around a town's centre

// Keys are compared exactly with the words placeWords returns, so they must be spelled as it gives
// them; the names on the right are for display and may carry accents.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> streetTypes{{
    {"bd", "Boulevard"}, {"boulevard", "Boulevard"}, {"av", "Avenue"}, {"avenue", "Avenue"},
    {"r", "Rue"},        {"rue", "Rue"},             {"pl", "Place"},  {"place", "Place"},
    {"ch", "Chemin"},    {"chemin", "Chemin"},       {"imp", "Impasse"}, {"allee", "Allée"},
}};

// These stay in lower case inside a street name: "rue de la paix" becomes "Rue de la Paix".
constexpr std::array<std::string_view, 7> smallWords{"de", "du", "des", "la", "le", "les", "d"};

// 64-bit FNV-1a. It depends on the bytes alone, so made-up values stay the same from run to run,
// which std::hash does not promise.
std::uint64_t fnv1a(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // Without the cast, a byte above 127 could be sign-extended and flip the upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Points into the static table, or is null when the word is no kind of street.
const std::pair<std::string_view, std::string_view>* streetType(std::string_view word)
{
    const auto type = std::ranges::find(streetTypes, word, [](const auto& t) { return t.first; });
    return type == streetTypes.end() ? nullptr : &*type;
}

// "bd chevalier" → "Boulevard Chevalier"; a street without a type is a "Rue".
std::string streetName(const std::vector<std::string>& words)
{
    // Needs at least one word; the caller's split never leaves fewer.
    const auto* type = streetType(words.front());
    std::string name(type ? type->second : "Rue");
    for (std::size_t i = type ? 1 : 0; i < words.size(); ++i) {
        std::string word = words[i];
        if (std::ranges::find(smallWords, word) == smallWords.end() && !word.empty())
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        name += ' ' + word;
    }
    return name;
}

// The towns whose key is exactly `words` (the name as typed, accents aside).
std::vector<const Town*> townsNamed(const Gazetteer& gazetteer, const std::string& key)
{
    // Several towns can share a name and all are returned, as pointers into the gazetteer, which
    // must outlive them.
    std::vector<const Town*> found;
    for (const Town& town : gazetteer.towns())
        if (placeKey(placeWords(town.name), true) == key) found.push_back(&town);
    return found;
}

// Finds the town behind a suggestion. The name alone could fit several towns, so the coordinates
// must match too, exactly and without tolerance. Null when nothing fits.
const Town* townAt(const Gazetteer& gazetteer, const PlaceSuggestion& suggestion)
{
    for (const auto* list : {&gazetteer.towns(), &gazetteer.arrondissements()}) {
        for (const Town& town : *list) {
            if (town.name == suggestion.title &&
                town.latitude == suggestion.coordinate.latitude &&
                town.longitude == suggestion.coordinate.longitude)
                return &town;
        }
    }
    return nullptr;
}

std::string context(const Gazetteer& gazetteer, const Town& town)
{
    return town.departement + ", " + std::string(gazetteer.departementName(town.departement).value_or(""));
}

// Two characters of the département, then a hash of the name padded to three digits: "44" with
// remainder 7 gives "44007". The remainder is below 1000, so the padding length cannot go
// negative. Two towns may share a code.
std::string cityCode(const Town& town)
{
    const auto number = fnv1a(town.name) % 1000;
    const auto digits = std::to_string(number);
    return town.departement.substr(0, 2) + std::string(3 - digits.size(), '0') + digits;
}

json feature(Coordinate at, json properties)
{
    // GeoJSON puts longitude first, the reverse of Coordinate.
    return {{"type", "Feature"},
            {"geometry", {{"type", "Point"}, {"coordinates", {at.longitude, at.latitude}}}},
            {"properties", std::move(properties)}};
}

// Falls by 0.07 a rank: 0.97, 0.9, 0.83. Rounding to four decimals keeps floating-point noise out
// of the JSON.
double score(std::size_t rank)
{
    return std::round((0.97 - 0.07 * static_cast<double>(rank)) * 10000) / 10000;
}

json municipality(const Gazetteer& gazetteer, const Town& town, std::size_t rank)
{
    const auto code = cityCode(town);
    return feature({town.latitude, town.longitude},
                   {{"label", town.name},
                    {"score", score(rank)},
                    {"id", code},
                    {"name", town.name},
                    {"postcode", town.postalCodes.empty() ? "" : town.postalCodes.front()},
                    {"citycode", code},
                    {"population", town.population},
                    {"city", town.name},
                    {"context", context(gazetteer, town)},
                    {"type", "municipality"},
                    {"importance", 0.6},
                    {"municipality", town.name},
                    {"_type", "address"}});
}

json address(const Gazetteer& gazetteer, const Town& town, const std::string& street,
             const std::optional<std::string>& number, std::size_t rank)
{
    // The separators keep the three parts distinct, so moving a letter from one to the next
    // changes the hash.
    const auto spread = fnv1a(street + '|' + town.name + '|' + number.value_or(""));
    const auto offset = [](std::uint64_t bits) {
        // Maps a remainder of 0 to 2000 onto -1 to 1, then scales it: 500 gives -0.5, hence -0.006
        // degrees.
        return (static_cast<double>(bits % 2001) / 1000.0 - 1.0) * spreadDegrees;
    };
    // The shift takes other bits for the longitude; with the same ones, both offsets would be
    // equal and every point would lie on a diagonal.
    const Coordinate at{town.latitude + offset(spread), town.longitude + offset(spread >> 20)};
    const auto postcode = town.postalCodes.empty() ? std::string() : town.postalCodes.front();
    const auto code = cityCode(town);
    const auto name = number ? *number + " " + street : street;
    json properties = {{"label", name + " " + postcode + " " + town.name},
                       {"score", score(rank)},
                       {"id", code + "_" + std::to_string(spread % 10000)},
                       {"name", name},
                       {"postcode", postcode},
                       {"citycode", code},
                       {"city", town.name},
                       {"context", context(gazetteer, town)},
                       {"type", number ? "housenumber" : "street"},
                       {"importance", 0.5},
                       {"street", street},
                       {"_type", "address"}};
    if (number) properties["housenumber"] = *number;
    return feature(at, std::move(properties));
}

// The towns a street without a named town is put in: large ones, first the one its name picks.
std::vector<const Town*> largeTowns(const Gazetteer& gazetteer, std::uint64_t pick)
{
    std::vector<const Town*> towns;
    for (const Town& town : gazetteer.towns()) towns.push_back(&town);
    // Only the first `kept` places need sorting, and a small gazetteer may hold fewer towns than
    // the constant.
    const auto kept = std::min(townsToPickFrom, towns.size());
    std::partial_sort(towns.begin(), towns.begin() + static_cast<std::ptrdiff_t>(kept), towns.end(),
                      [](const Town* a, const Town* b) { return a->population > b->population; });
    towns.resize(kept);
    // The check also prevents a modulo by zero. With pick % kept equal to 3, the fourth largest
    // town comes first and the three larger ones go to the end.
    if (!towns.empty())
        std::rotate(towns.begin(), towns.begin() + static_cast<std::ptrdiff_t>(pick % kept), towns.end());
    return towns;
}

std::size_t limitOf(const QueryParameters& parameters)
{
    const auto text = parameters.find("limit").value_or("");
    std::size_t limit = defaultLimit;
    // On failure from_chars leaves limit untouched, so "abc" or "-5" means 10; "0" is then raised
    // to 1 and "200" lowered to 50.
    if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), limit);
    return std::clamp<std::size_t>(limit, 1, maxLimit);
}

GeocoderAnswer badRequest(std::string_view message)
{
    return {400, json{{"code", 400}, {"message", message}}.dump()};
}

}  // namespace

GeocoderAnswer standInGeocoderAnswer(const QueryParameters& parameters, const Gazetteer& gazetteer,
                                     const PlaceIndex& index)
{
    const auto q = parameters.find("q").value_or("");
    auto words = placeWords(q);
    // The size is in bytes, so an accented letter in UTF-8 counts for more than one. Refusing an
    // empty word list also protects the front() calls below.
    if (q.size() < 3 || words.empty())
        return badRequest("q: must contain between 3 and 200 chars and start with a number or a letter");
    const auto limit = limitOf(parameters);

    json features = json::array();
    std::optional<std::string> number;
    // A number alone, such as "44000", is not a house number and stays a search text; this also
    // leaves at least one word after the erase.
    if (isDigits(words.front()) && words.size() > 1) {
        number = words.front();
        words.erase(words.begin());
    }
    // A house number can only belong to an address, so the index is not asked.
    const auto towns = number ? std::vector<PlaceSuggestion>{} : index.suggestions(q, limit);
    if (!towns.empty()) {
        for (const auto& suggestion : towns) {
            // A suggestion without a matching town is skipped, and ranking by features.size()
            // leaves no gap in the scores.
            if (const Town* town = townAt(gazetteer, suggestion))
                features.push_back(municipality(gazetteer, *town, features.size()));
        }
    } else if (number || streetType(words.front())) {
        // "9 bd chevalier nantes": the last words that name a town are the town.
        std::vector<const Town*> candidates;
        // Tries the longest ending first: "bd chevalier nantes" tests "chevalier nantes", then
        // "nantes", and cuts the street to "bd chevalier". Starting at 1 keeps a word for the
        // street.
        for (std::size_t split = 1; split < words.size() && candidates.empty(); ++split) {
            const std::vector<std::string> townWords(words.begin() + static_cast<std::ptrdiff_t>(split), words.end());
            candidates = townsNamed(gazetteer, placeKey(townWords, true));
            if (!candidates.empty()) words.resize(split);
        }
        const auto street = streetName(words);
        // No town was cut off here, so the whole text picks the first large town.
        if (candidates.empty()) candidates = largeTowns(gazetteer, fnv1a(placeKey(words, true)));
        for (const Town* town : candidates) {
            if (features.size() == limit) break;
            features.push_back(address(gazetteer, *town, street, number, features.size()));
        }
    }
    // The query is echoed and may hold invalid UTF-8, on which dump() throws by default; the
    // replace handler substitutes those bytes instead.
    return {200, json{{"type", "FeatureCollection"}, {"features", std::move(features)}, {"query", q}}
                     .dump(-1, ' ', false, json::error_handler_t::replace)};
}

}  // namespace daruvel
