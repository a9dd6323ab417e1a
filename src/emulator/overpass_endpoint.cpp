/*
 * Answers a bounding-box query with Overpass-style JSON elements for the dataset's stations in
 * that box. overpassAnswer takes the box from the query and walks the stations in the order the
 * dataset gives them. A hash of the station's id then chooses the tags, the way the element can be
 * matched to its station, and whether it is a node or a way, with no other source of variation. A
 * paired element uses up two stations at once. Nothing is kept between calls except the compiled
 * pattern for the box.
 */
#include "emulator/overpass_endpoint.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <regex>

namespace daruvel {

namespace {

struct Label {
    const char* brand;  // null: an element with a name and no brand
    const char* name;   // null: no name tag, the brand stands for it
    const char* wikidata;
};

// tagsOf picks an entry by the hash modulo the size of this table, so adding, removing or moving
// an entry changes the brands that existing station ids get.
constexpr std::array labels{
    Label{"TotalEnergies", "TotalEnergies Access", "Q154037"},
    Label{"TotalEnergies", nullptr, "Q154037"},
    Label{"E.Leclerc", nullptr, "Q1273376"},
    Label{"Intermarché", "Intermarché Contact", "Q3153200"},
    Label{"Carrefour Market", nullptr, "Q2689639"},
    Label{"Super U", "Super U", "Q2529029"},
    Label{"Auchan", nullptr, "Q758603"},
    Label{"Esso", "Esso Express", "Q867662"},
    Label{"BP", nullptr, "Q152057"},
    Label{"Shell", nullptr, "Q110716465"},
    Label{"Avia", nullptr, "Q300147"},
    Label{"Dyneff", nullptr, "Q16630266"},
    Label{nullptr, "Garage du Centre", nullptr},
    Label{nullptr, "Relais de la Gare", nullptr},
};

// The same well-mixed number for the same id (splitmix64).
std::uint64_t mix(std::int64_t id)
{
    // Unsigned arithmetic wraps modulo 2^64, which the mixing relies on; the same steps on a
    // signed id could overflow, which is undefined.
    auto z = static_cast<std::uint64_t>(id) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

enum class Join { ref, pairedRef, position, unnamed, none };

// Splits the hashes into twelve near-equal shares: remainders 0 to 6 fall to the default, ref. A
// hash of 31, for example, leaves 7 and gives pairedRef.
Join joinOf(std::uint64_t h)
{
    switch (h % 12) {
        case 7: return Join::pairedRef;
        case 8:
        case 9: return Join::position;
        case 10: return Join::unnamed;
        case 11: return Join::none;
        default: return Join::ref;
    }
}

nlohmann::ordered_json tagsOf(std::uint64_t h)
{
    const Label& label = labels[(h >> 8) % labels.size()];
    nlohmann::ordered_json tags{{"amenity", "fuel"}};
    // Null fields are left out, since a JSON string cannot be built from a null pointer.
    if (label.brand) tags["brand"] = label.brand;
    if (label.wikidata) tags["brand:wikidata"] = label.wikidata;
    if (label.name) tags["name"] = label.name;
    if (label.brand && (h >> 16) % 2 == 0) tags["operator"] = std::string(label.brand) + " SAS";
    return tags;
}

nlohmann::ordered_json element(std::int64_t osmId, std::uint64_t h, Coordinate position,
                               nlohmann::ordered_json tags)
{
    // True when bits 24 and 25 are both zero, one hash in four.
    const bool way = (h >> 24) % 4 == 0;
    nlohmann::ordered_json item{{"type", way ? "way" : "node"}, {"id", osmId}};
    const nlohmann::ordered_json point{{"lat", position.latitude}, {"lon", position.longitude}};
    if (way) {
        // A way has no coordinates of its own, so its point is nested; a node carries lat and lon
        // at the top level.
        item["center"] = point;
    } else {
        item.update(point);
    }
    item["tags"] = std::move(tags);
    return item;
}

std::optional<GeoBox> boxOf(const QueryParameters& parameters)
{
    const auto data = parameters.find("data");
    if (!data) return std::nullopt;
    static const std::regex box(
        R"(\(\s*(-?[0-9.]+)\s*,\s*(-?[0-9.]+)\s*,\s*(-?[0-9.]+)\s*,\s*(-?[0-9.]+)\s*\))");
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_search(data->begin(), data->end(), found, box)) return std::nullopt;
    // The pattern also matches runs such as ".." that std::stod rejects by throwing; they count as
    // no box.
    try {
        return GeoBox{std::stod(found[1].str()), std::stod(found[2].str()),
                      std::stod(found[3].str()), std::stod(found[4].str())};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> overpassAnswer(const Dataset& dataset,
                                          const QueryParameters& parameters)
{
    const auto box = boxOf(parameters);
    if (!box) return std::nullopt;
    const auto stations = dataset.stationsIn(*box);
    auto elements = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const auto& [id, position] = stations[i];
        const std::uint64_t h = mix(id);
        const std::int64_t osmId = 1'000'000'000 + id;
        auto tags = tagsOf(h);
        switch (joinOf(h)) {
            case Join::pairedRef:
                // One element for two neighbours in id order; the second gets no other.
                if (i + 1 < stations.size()) {
                    tags["ref:FR:prix-carburants"] = std::to_string(id) +
                                                     ((h >> 32) % 2 ? ";" : "; ") +
                                                     std::to_string(stations[i + 1].id);
                    elements.push_back(element(osmId, h, position, std::move(tags)));
                    // Steps over the partner, whose own hash is then never consulted.
                    ++i;
                    break;
                }
                // The last station in the box has no neighbour to pair with, so it is given a ref
                // of its own.
                [[fallthrough]];
            case Join::ref:
                tags["ref:FR:prix-carburants"] = std::to_string(id);
                elements.push_back(element(osmId, h, position, std::move(tags)));
                break;
            case Join::position:
                // About 22 m north and, at 48° of latitude, 22 m east, or 31 m in all; without a
                // ref, only closeness can link the element to its station.
                elements.push_back(element(
                    osmId, h, {position.latitude + 0.0002, position.longitude + 0.0003},
                    std::move(tags)));
                break;
            case Join::unnamed:
                elements.push_back(element(osmId, h, position, {{"amenity", "fuel"}}));
                break;
            case Join::none:
                break;
        }
    }
    const nlohmann::ordered_json answer{
        {"version", 0.6},
        {"generator", "Overpass API stand-in"},
        {"osm3s",
         {{"copyright", "The data included in this document is from www.openstreetmap.org. "
                        "The data is made available under ODbL."}}},
        {"elements", std::move(elements)}};
    return answer.dump();
}

std::string_view overpassCapacityPage()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="en" lang="en">
<head>
  <meta http-equiv="content-type" content="text/html; charset=utf-8" lang="en"/>
  <title>OSM3S Response</title>
</head>
<body>
<p>The data included in this document is from www.openstreetmap.org. The data is made available under ODbL.</p>
<p><strong style="color:#FF0000">Error</strong>: runtime error: open64: 0 Success /osm3s_osm_base Dispatcher_Client::request_read_and_idx::rate_limited. Please check /api/status for the quota of your IP address. The server is currently at capacity.</p>
</body>
</html>
)";
}

}  // namespace daruvel
