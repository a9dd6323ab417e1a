/*
 * Parses a JSON array of records once, then answers paged queries from memory by joining stored
 * text instead of serialising again. fromJson pulls out the id and position that filtering and
 * sorting need and leaves the records sorted by id. answer runs matching, order and the page cut
 * in that sequence, passing indices into records_ rather than copies. The binary search in
 * matching and the tie-break in order both rest on that id order, so nothing may reorder records_
 * after fromJson.
 */
#include "emulator/dataset.hpp"

#include "model/coordinate.hpp"
#include "model/parse_whole.hpp"
#include "ranking/radius_check.hpp"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace daruvel {
namespace {

std::string_view trimmedJson(std::string_view raw)
{
    while (!raw.empty() &&
           (raw.back() == ' ' || raw.back() == '\n' || raw.back() == '\r' || raw.back() == '\t'))
        raw.remove_suffix(1);
    return raw;
}

// The text of any value as it stands in the source.
simdjson::simdjson_result<std::string_view> rawJson(
    simdjson::simdjson_result<simdjson::ondemand::value> result)
{
    simdjson::ondemand::value value;
    simdjson::ondemand::json_type type;
    // get returns an error code that is zero on success, so a true value here means failure.
    if (const auto error = std::move(result).get(value)) return error;
    if (const auto error = value.type().get(type)) return error;
    if (type == simdjson::ondemand::json_type::object) {
        simdjson::ondemand::object object;
        if (const auto error = value.get_object().get(object)) return error;
        return object.raw_json();
    }
    if (type == simdjson::ondemand::json_type::array) {
        simdjson::ondemand::array array;
        if (const auto error = value.get_array().get(array)) return error;
        return array.raw_json();
    }
    // A scalar's raw token runs on to the next token, so it can carry whitespace that the id parse
    // and the rebuilt text must not see.
    return trimmedJson(value.raw_json_token());
}

// A full degree of latitude is never shorter than this on the WGS 84 ellipsoid (110.574 km at
// the equator), so a larger gap in latitude alone rules a record out without the geodesic.
constexpr double minMetresPerDegreeOfLatitude = 110'000;

}  // namespace

// One element that is not an object or cannot be read fails the whole input. A record with a
// missing or odd id or geom is kept, only without that value.
Expected<Dataset, std::string> Dataset::fromJson(std::string_view json)
{
    simdjson::ondemand::parser parser;
    // simdjson reads past the end of its input, so it needs this padded copy, which must outlive
    // the document and the views into it.
    const simdjson::padded_string padded(json);
    auto document = parser.iterate(padded);
    simdjson::ondemand::array array;
    if (document.get_array().get(array)) return std::string("the dataset is not a JSON array");

    // A parser handles one document at a time, and the outer one is still being walked while a
    // geom is read.
    simdjson::ondemand::parser geomParser;
    Dataset dataset;
    for (auto element : array) {
        // Counted from zero, so a bad third element is reported as record 2.
        const auto index = std::to_string(dataset.records_.size());
        simdjson::ondemand::object object;
        if (element.get_object().get(object)) return "record " + index + " is not a JSON object";
        Record record;
        for (auto field : object) {
            std::string_view key, raw;
            if (field.unescaped_key().get(key) || rawJson(field.value()).get(raw))
                return "record " + index + " is not valid JSON";
            raw = trimmedJson(raw);
            if (key == "id") record.id = parseWhole<std::int64_t>(raw);
            if (key == "geom") {
                const simdjson::padded_string geomText(raw);
                auto geom = geomParser.iterate(geomText);
                double lon = 0, lat = 0;
                // Both numbers must be read before a position is set, so a geom with only lon
                // leaves the record without one.
                if (!geom["lon"].get_double().get(lon) && !geom["lat"].get_double().get(lat))
                    record.position = Position{lat, lon};
            }
            // The value keeps its source text, so 1.50 stays 1.50, while the key is escaped again
            // from its decoded form. Both are copied, since the views do not outlive the parsing.
            record.fields.push_back(
                {std::string(key), nlohmann::json(key).dump() + ":" + std::string(raw)});
        }
        record.text = "{";
        for (const auto& field : record.fields) {
            if (record.text.size() > 1) record.text += ',';
            record.text += field.member;
        }
        record.text += '}';
        dataset.records_.push_back(std::move(record));
    }

    // Records without an id go last and count as equal to each other, so ids 7, none, 3, none
    // become 3, 7, none, none, with the last two in source order.
    std::stable_sort(dataset.records_.begin(), dataset.records_.end(),
                     [](const Record& a, const Record& b) {
                         if (!a.id || !b.id) return a.id.has_value() && !b.id.has_value();
                         return *a.id < *b.id;
                     });
    return dataset;
}

// Each branch returns ascending indices without duplicates, which is the id order that order
// starts from.
std::vector<std::size_t> Dataset::matching(const WhereFilter& where) const
{
    std::vector<std::size_t> indices;
    if (std::holds_alternative<std::monostate>(where)) {
        indices.resize(records_.size());
        std::iota(indices.begin(), indices.end(), std::size_t{0});
    } else if (const auto* near = std::get_if<WithinAnyDistance>(&where)) {
        // Every page of a query asks again: settle most records without the geodesic.
        struct Disc {
            RadiusCheck radius;
            double latitude;
            double maxLatitudeGap;
        };
        std::vector<Disc> discs;
        // RadiusCheck takes kilometres. A radius of 11000 m allows a latitude gap of 11000 /
        // 110000 = 0.1 degree, and a wider gap skips the geodesic.
        for (const WithinDistance& disc : near->discs)
            discs.push_back({RadiusCheck({disc.latitude, disc.longitude}, disc.radiusMeters / 1000),
                             disc.latitude, disc.radiusMeters / minMetresPerDegreeOfLatitude});
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const auto& position = records_[i].position;
            if (!position) continue;
            // One disc that holds is enough, so a record inside two overlapping discs is still
            // listed once.
            const bool inside = std::ranges::any_of(discs, [&](const Disc& disc) {
                return std::abs(position->latitude - disc.latitude) <= disc.maxLatitudeGap &&
                       disc.radius.contains({position->latitude, position->longitude});
            });
            if (inside) indices.push_back(i);
        }
    } else {
        const auto& ids = std::get<IdIn>(where).ids;
        // A record without an id is never less than the one sought, which fits its place at the
        // end and keeps the binary search valid.
        const auto lessId = [](const Record& record, std::int64_t id) {
            return record.id && *record.id < id;
        };
        for (const auto id : ids) {
            auto it = std::lower_bound(records_.begin(), records_.end(), id, lessId);
            // Several records may share an id, and all of them match.
            for (; it != records_.end() && it->id == id; ++it)
                indices.push_back(static_cast<std::size_t>(it - records_.begin()));
        }
        // The ids come in the query's order and may repeat: 9, 4, 9 finds record 9 twice. Sorting
        // restores the id order and puts the doubles side by side for unique.
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    }
    return indices;
}

// Without a selection the prebuilt text goes out whole. With one, the fields follow the order of
// the selected names, and a name the record lacks is left out rather than sent as null.
void Dataset::appendRecord(std::string& out, const Record& record,
                           const std::optional<std::vector<std::string>>& select) const
{
    if (!select) {
        out += record.text;
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& name : *select) {
        const auto field = std::find_if(record.fields.begin(), record.fields.end(),
                                        [&](const Field& f) { return f.key == name; });
        if (field == record.fields.end()) continue;
        // Tracks what was written instead of the loop position, as a skipped first name must not
        // leave a leading comma.
        if (!first) out += ',';
        out += field->member;
        first = false;
    }
    out += '}';
}

void Dataset::order(std::vector<std::size_t>& indices, const std::vector<OrderKey>& keys) const
{
    if (keys.empty()) return;  // already by id
    // Each record's value for each key, measured once; absent values sort last.
    struct Keyed {
        std::size_t index;
        std::vector<std::optional<double>> values;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(indices.size());
    for (const auto index : indices) {
        const Record& record = records_[index];
        Keyed entry{index, {}};
        for (const auto& key : keys) {
            if (!key.distanceFrom)
                entry.values.push_back(record.id ? std::optional<double>(*record.id)
                                                 : std::nullopt);
            else if (record.position)
                entry.values.push_back(
                    distanceKm({key.distanceFrom->latitude, key.distanceFrom->longitude},
                               {record.position->latitude, record.position->longitude}));
            else
                entry.values.push_back(std::nullopt);
        }
        keyed.push_back(std::move(entry));
    }
    // Stable over the id order, so that equal keys end by id as the portal's do.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto& x = a.values[k];
            const auto& y = b.values[k];
            // Two absent values are equal as well, and leave the decision to the next key.
            if (x == y) continue;
            // Decided before the direction is looked at, so an absent value ends last in a
            // descending sort too.
            if (!x || !y) return x.has_value();
            return keys[k].descending ? *x > *y : *x < *y;
        }
        return false;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) indices[i] = keyed[i].index;
}

// The total is counted before the page is cut. With 250 matches, offset 200 and limit 100 give
// indices 200 to 249; an offset of 300 is pulled back to 250, so the results are empty while
// total_count stays 250.
std::string Dataset::answer(const RecordsQuery& query) const
{
    auto indices = matching(query.where);
    order(indices, query.orderBy);
    const auto total = static_cast<std::int64_t>(indices.size());
    const auto begin = std::min(query.offset, total);
    const auto end = std::min(query.offset + query.limit, total);

    std::string out = "{\"total_count\": " + std::to_string(total) + ", \"results\": [";
    for (auto i = begin; i < end; ++i) {
        if (i > begin) out += ", ";
        appendRecord(out, records_[indices[static_cast<std::size_t>(i)]], query.select);
    }
    out += "]}";
    return out;
}

std::vector<LocatedStation> Dataset::stationsIn(const GeoBox& box) const
{
    std::vector<LocatedStation> found;
    for (const Record& record : records_) {
        if (!record.id || !record.position) continue;
        const Coordinate position{record.position->latitude, record.position->longitude};
        if (box.contains(position)) found.push_back({*record.id, position});
    }
    return found;
}

}  // namespace daruvel
