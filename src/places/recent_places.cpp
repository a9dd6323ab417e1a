/*
 * Converts the list of recent places to and from JSON, and builds the list that follows a new
 * choice. Both conversions are all or nothing: one unusable entry empties the result instead of
 * being dropped. They share the key constants, so changing one makes non-empty lists stored
 * earlier read as empty.
 */
#include "places/recent_places.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace daruvel {

namespace {

constexpr std::string_view nameKey = "name";
constexpr std::string_view latKey = "lat";
constexpr std::string_view lonKey = "lon";

}  // namespace

std::vector<Recent> decodeRecents(std::string_view bytes)
{
    // With exceptions off, malformed or empty input gives a discarded value, which fails the array
    // check.
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_array()) return {};
    std::vector<Recent> recents;
    recents.reserve(json.size());
    for (const auto& entry : json) {
        if (!entry.is_object()) return {};
        const auto name = entry.find(nameKey);
        const auto lat = entry.find(latKey);
        const auto lon = entry.find(lonKey);
        if (name == entry.end() || !name->is_string() || lat == entry.end() || !lat->is_number() ||
            lon == entry.end() || !lon->is_number())
            return {};
        recents.push_back({name->get<std::string>(), lat->get<double>(), lon->get<double>()});
    }
    return recents;
}

std::string encodeRecents(const std::vector<Recent>& recents)
{
    auto json = nlohmann::json::array();
    for (const auto& recent : recents) {
        // JSON has no number for them; nlohmann would write null, which no reader accepts.
        if (!std::isfinite(recent.lat) || !std::isfinite(recent.lon)) return {};
        // Each inner pair starts with a string, so nlohmann builds an object here, not an array of
        // arrays.
        json.push_back({{nameKey, recent.name}, {latKey, recent.lat}, {lonKey, recent.lon}});
    }
    try {
        return json.dump();
    } catch (const nlohmann::json::type_error&) {  // a name that is not UTF-8
        return {};
    }
}

std::vector<Recent> chooseRecent(const std::vector<Recent>& recents, const std::string& name,
                                 Coordinate coordinate)
{
    std::vector<Recent> chosen{{name, coordinate.latitude, coordinate.longitude}};
    for (const auto& recent : recents) {
        // The new place already counts towards the limit: of eight others with different names,
        // the first seven stay.
        if (chosen.size() == maxRecentPlaces) break;
        if (recent.name != name) chosen.push_back(recent);
    }
    return chosen;
}

}  // namespace daruvel
