/*
 * Reads a GeoCodeJSON answer with simdjson and makes a title, a subtitle and a coordinate of each
 * usable feature. The features array is found first, then each element has its label and position
 * checked before its texts are written according to its type. A fault in the answer as a whole
 * gives nothing, while a faulty feature is only left out.
 */
#include "places/address_suggestions.hpp"

#include <simdjson.h>

#include <cmath>
#include <optional>

namespace daruvel {

namespace {

namespace dom = simdjson::dom;

std::string_view textOr(dom::object object, std::string_view key)
{
    std::string_view text;
    // get returns an error code, true when the key is missing or its value is not a string: both
    // read as empty.
    return object[key].get_string().get(text) ? std::string_view() : text;
}

// "44, Loire-Atlantique, Pays de la Loire" → "Loire-Atlantique"; a context of one part as is.
std::string_view departementOf(std::string_view context)
{
    constexpr std::string_view separator = ", ";
    const auto first = context.find(separator);
    if (first == std::string_view::npos) return context;
    const auto rest = context.substr(first + separator.size());
    // With two parts only, the second find gives npos and substr keeps the whole rest: "974, La
    // Réunion" gives "La Réunion".
    return rest.substr(0, rest.find(separator));
}

std::string joined(std::string_view first, std::string_view second)
{
    std::string text(first);
    if (!text.empty() && !second.empty()) text += ' ';
    text += second;
    return text;
}

// The title and subtitle the list shows for a feature of this type.
std::pair<std::string, std::string> textsOf(dom::object properties, std::string_view label)
{
    const auto type = textOr(properties, "type");
    const auto name = textOr(properties, "name");
    const auto postcode = textOr(properties, "postcode");
    const auto departement = departementOf(textOr(properties, "context"));
    const auto town = joined(postcode, textOr(properties, "city"));
    // The town is already the title, so its subtitle takes the postcode without the city. In every
    // branch an empty name falls through to the label.
    if (type == "municipality" && !name.empty())
        return {std::string(name), placeSubtitle(postcode, departement)};
    if ((type == "housenumber" || type == "street") && !name.empty())
        return {std::string(name), placeSubtitle(town, departement)};
    if (type == "locality" && !name.empty())
        return {std::string(name), "Lieu-dit · " + placeSubtitle(town, departement)};
    return {std::string(label), placeSubtitle(postcode, departement)};
}

std::optional<PlaceSuggestion> suggestionOf(dom::element feature)
{
    dom::object properties;
    dom::array coordinates;
    // simdjson carries an error along the chain, so a missing "geometry" shows up in this one
    // check.
    if (feature["properties"].get_object().get(properties) ||
        feature["geometry"]["coordinates"].get_array().get(coordinates))
        return std::nullopt;
    const std::string_view label = textOr(properties, "label");
    double longitude = 0;
    double latitude = 0;
    if (label.empty() || coordinates.size() < 2 || coordinates.at(0).get_double().get(longitude) ||
        coordinates.at(1).get_double().get(latitude))
        return std::nullopt;
    // A point off the globe would send the map and the search nowhere.
    if (std::abs(latitude) > 90 || std::abs(longitude) > 180) return std::nullopt;

    auto [title, subtitle] = textsOf(properties, label);
    // The answer gives longitude first; the coordinate takes latitude first.
    return PlaceSuggestion{std::move(title), std::move(subtitle), {latitude, longitude}};
}

}  // namespace

std::optional<std::vector<PlaceSuggestion>> decodeAddressSuggestions(std::string_view bytes)
{
    // Owns the parsed document that features and the text views point into, so it has to outlive
    // the loop.
    dom::parser parser;
    dom::array features;
    if (parser.parse(bytes.data(), bytes.size()).get_object()["features"].get_array().get(features))
        return std::nullopt;
    std::vector<PlaceSuggestion> suggestions;
    for (const dom::element feature : features) {
        if (auto suggestion = suggestionOf(feature)) suggestions.push_back(std::move(*suggestion));
    }
    // An empty features array gives an empty list, which callers can tell from an unreadable
    // answer.
    return suggestions;
}

}  // namespace daruvel
