/*
 * Turns an Overpass JSON body into fuel stations. The body as a whole must parse, hold an
 * "elements" array and carry no error remark, or the reading fails; after that, a bad element is
 * skipped without failing the rest. Each element goes through its position first, then its tags.
 * Texts are copied out of the parsed document, so the stations outlive the parser.
 */
#include "names/overpass_answer.hpp"

#include "model/parse_whole.hpp"
#include "model/text_split.hpp"

#include <simdjson.h>

#include <cmath>

namespace daruvel {

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

const std::string unreadable = "réponse illisible du service des noms de stations";

// A missing tag, one that is not a string and an empty one all count as absent, so later code need
// only test for presence.
std::optional<std::string> tagOf(const object& tags, std::string_view key)
{
    std::string_view value;
    if (tags[key].get(value) != simdjson::SUCCESS || value.empty()) return std::nullopt;
    return std::string(value);
}

std::optional<Coordinate> positionOf(const object& holder)
{
    double latitude = 0;
    double longitude = 0;
    if (holder["lat"].get(latitude) != simdjson::SUCCESS ||
        holder["lon"].get(longitude) != simdjson::SUCCESS)
        return std::nullopt;
    // Bounds are inclusive: a latitude of 90 passes, 90.5 drops the element.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 ||
        std::abs(longitude) > 180)
        return std::nullopt;
    return Coordinate{latitude, longitude};
}

std::optional<OsmFuelStation> stationOf(const object& item)
{
    std::string_view type;
    if (item["type"].get(type) != simdjson::SUCCESS) return std::nullopt;
    object center;
    std::optional<Coordinate> position;
    // A node carries its coordinates itself; a way or relation has them in "center". Any other
    // type leaves the position absent.
    if (type == "node") {
        position = positionOf(item);
    } else if ((type == "way" || type == "relation") &&
               item["center"].get(center) == simdjson::SUCCESS) {
        position = positionOf(center);
    }
    if (!position) return std::nullopt;
    OsmFuelStation station;
    station.position = *position;
    object tags;
    // An element without tags is still returned, with a position but no ids or names.
    if (item["tags"].get(tags) != simdjson::SUCCESS) return station;
    if (const auto ref = tagOf(tags, "ref:FR:prix-carburants")) station.feedIds = feedIdsOf(*ref);
    station.brand = tagOf(tags, "brand");
    station.name = tagOf(tags, "name");
    station.operatorName = tagOf(tags, "operator");
    station.brandWikidata = tagOf(tags, "brand:wikidata");
    return station;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // Past this test a non-blank character exists, so find_last_not_of finds one. For " 1000005",
    // first is 1 and last is 7, giving 7 characters.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<std::int64_t> feedIdsOf(std::string_view ref)
{
    std::vector<std::int64_t> ids;
    // "35000002; x;0" gives only 35000002: "x" is not a number and 0 is not positive. Order and
    // duplicates are kept.
    for (const std::string_view piece : splitText(ref, ';')) {
        const auto id = parseWhole<std::int64_t>(trimmed(piece));
        if (id && *id > 0) ids.push_back(*id);
    }
    return ids;
}

Expected<std::vector<OsmFuelStation>, std::string> readOverpassAnswer(std::string_view body)
{
    // Owns the memory that the objects, arrays and string views below refer to, so it must live
    // until the loop ends.
    simdjson::dom::parser parser;
    object answer;
    array elements;
    if (parser.parse(body.data(), body.size()).get(answer) != simdjson::SUCCESS ||
        answer["elements"].get(elements) != simdjson::SUCCESS)
        return unreadable;
    std::string_view remark;
    // Checked before the elements are read, because a query cut short can still come with a
    // well-formed list. Remarks without "error" are ignored.
    if (answer["remark"].get(remark) == simdjson::SUCCESS &&
        remark.find("error") != std::string_view::npos)
        return std::string("le service des noms de stations n'a pas fini sa réponse");
    std::vector<OsmFuelStation> stations;
    for (const element item : elements) {
        object fields;
        if (item.get(fields) != simdjson::SUCCESS) continue;
        if (auto station = stationOf(fields)) stations.push_back(std::move(*station));
    }
    return stations;
}

}  // namespace daruvel
