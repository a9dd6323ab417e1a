// A plain feed page read in one pass, field by field in the order it comes.
#include "feed/station_page_on_demand.hpp"

#include "feed/feed_limits.hpp"
#include "feed/kept_texts.hpp"
#include "feed/record_fields.hpp"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace daruvel {

namespace {

namespace ondemand = simdjson::ondemand;
using record_fields::Field;
using record_fields::FieldFinder;
using record_fields::Kind;
using simdjson::SUCCESS;
using RecordFinder = FieldFinder<std::string_view>;

// A key as it stands between its quotes; nothing when it holds an escape, left to the DOM
// decoder. Stage 1 has found the closing quote, so the scan ends.
std::optional<std::string_view> plainKey(ondemand::raw_json_string key)
{
    const char* begin = key.raw();
    const char* end = begin;
    for (; *end != '"'; ++end)
        if (*end == '\\') return std::nullopt;
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

// Null is absent, as to the DOM decoder; any other value is left for its getter.
bool isNull(ondemand::value& value)
{
    bool null = false;
    return value.is_null().get(null) == SUCCESS && null;
}

// Every value is read through a getter that moves past it: one left unread would be skipped,
// and the skip lets a misplaced ':' or ',' after it pass.
//
// An integer too long for 64 bits is not valid JSON to the DOM parser, while On-Demand reads
// it as a double: an integer written in more than 19 characters is left to the DOM decoder.
bool readDouble(ondemand::value& value, double& target)
{
    constexpr std::size_t longestPlainInteger = 19;
    const std::string_view written = value.raw_json_token();
    if (written.size() > longestPlainInteger &&
        written.find_first_of(".eE") == std::string_view::npos) {
        return false;
    }
    return value.get_double().get(target) == SUCCESS;
}

bool readGeom(ondemand::value& value, std::optional<RawGeom>& geom)
{
    ondemand::object json;
    if (value.get_object().get(json) != SUCCESS) return false;
    std::optional<double> lon;
    std::optional<double> lat;
    for (auto member : json) {
        ondemand::field part;
        if (std::move(member).get(part) != SUCCESS) return false;
        const auto key = plainKey(part.key());
        std::optional<double>* target = key == "lon" ? &lon : key == "lat" ? &lat : nullptr;
        if (target == nullptr || target->has_value()) return false;
        double coordinate = 0;
        if (!readDouble(part.value(), coordinate)) return false;
        *target = coordinate;
    }
    if (!lon || !lat) return false;
    geom = RawGeom{*lon, *lat};
    return true;
}

// A list of services goes into the room of the one before, kept by `room` between records:
// its length is not known before it is read.
bool readTextList(ondemand::value& value, std::vector<std::string_view>& room,
                  std::optional<std::vector<std::string_view>>& list)
{
    ondemand::array json;
    if (value.get_array().get(json) != SUCCESS) return false;
    room.clear();
    for (auto item : json) {
        std::string_view text;
        if (item.get_string().get(text) != SUCCESS) return false;
        room.push_back(text);
    }
    list = std::move(room);
    return true;
}

// The opening hours run to hundreds of bytes thick with escaped quotes, and the pages repeat
// a few texts: each is unescaped, which checks its escapes, the first time it is written so,
// and found by how it is written after that. Kept per thread, as the parser is.
bool readOpeningHours(ondemand::value& value, std::optional<std::string_view>& text)
{
    thread_local KeptTexts<std::string> unescaped;
    // The string and the blanks up to what follows it; its closing quote ends it, as stage 1
    // found it.
    std::string_view written = value.raw_json_token();
    while (!written.empty() &&
           std::string_view(" \t\n\r").find(written.back()) != std::string_view::npos) {
        written.remove_suffix(1);
    }
    if (written.size() < 2 || written.front() != '"' || written.back() != '"') return false;
    written = written.substr(1, written.size() - 2);
    if (const std::string* kept = unescaped.find(written)) {
        ondemand::raw_json_string passed;
        if (value.get_raw_json_string().get(passed) != SUCCESS) return false;
        text = *kept;
        return true;
    }
    std::string_view read;
    if (value.get_string().get(read) != SUCCESS) return false;
    text = unescaped.keep(written, std::string(read));
    return true;
}

// What reading one record after another keeps.
struct RecordReading {
    RecordFinder finder;
    std::vector<std::string_view> servicesRoom;
};

bool readField(const Field<std::string_view>& field, ondemand::value& value, RecordReading& reading,
               RawRecordView& record)
{
    switch (field.kind) {
        case Kind::id:
            return value.get_int64().get(record.id) == SUCCESS;
        case Kind::geom:
            return readGeom(value, record.geom);
        case Kind::text: {
            if (field.text == &RawRecordView::horaires)
                return readOpeningHours(value, record.horaires);
            std::string_view text;
            if (value.get_string().get(text) != SUCCESS) return false;
            (record.*field.text).emplace(text);
            return true;
        }
        case Kind::number: {
            double number = 0;
            if (!readDouble(value, number)) return false;
            record.*field.number = number;
            return true;
        }
        case Kind::textList:
            return readTextList(value, reading.servicesRoom, record.services_service);
    }
    return false;
}

// As the DOM decoder reads a record: null is absent, a repeated key's last value counts.
bool readRecord(ondemand::object& json, RecordReading& reading, RawRecordView& record)
{
    bool hasId = false;
    reading.finder.startRecord();
    for (auto member : json) {
        ondemand::field entry;
        if (std::move(member).get(entry) != SUCCESS) return false;
        const auto key = plainKey(entry.key());
        const Field<std::string_view>* field = key ? reading.finder.find(*key) : nullptr;
        if (field == nullptr) return false;
        ondemand::value& value = entry.value();
        if (isNull(value)) continue;
        if (!readField(*field, value, reading, record)) return false;
        hasId = hasId || field->kind == Kind::id;
    }
    return hasId;
}

bool readStations(ondemand::value& value, std::size_t maxRecords, std::vector<Station>& stations)
{
    ondemand::array results;
    if (value.get_array().get(results) != SUCCESS) return false;
    stations.reserve(std::min(maxRecords, static_cast<std::size_t>(feedPageSize)));
    RawRecordView record;
    RecordReading reading;
    std::size_t count = 0;
    for (auto item : results) {
        ondemand::object json;
        if (count++ == maxRecords || item.get_object().get(json) != SUCCESS) return false;
        record = {};
        if (!readRecord(json, reading, record)) return false;
        // The views stay valid through makeStation: the opening hours have a parser of their own.
        if (!makeStation(record, stations.emplace_back())) stations.pop_back();
        if (record.services_service) reading.servicesRoom = std::move(*record.services_service);
    }
    return true;
}

std::optional<StationPage> readPage(ondemand::document& document, std::size_t maxRecords)
{
    ondemand::object json;
    if (document.get_object().get(json) != SUCCESS) return std::nullopt;
    StationPage page;
    bool counted = false;
    bool listed = false;
    for (auto member : json) {
        ondemand::field entry;
        if (std::move(member).get(entry) != SUCCESS) return std::nullopt;
        const auto key = plainKey(entry.key());
        if (key == "total_count" && !counted) {
            if (entry.value().get_int64().get(page.total_count) != SUCCESS) return std::nullopt;
            counted = true;
        } else if (key == "results" && !listed) {
            if (!readStations(entry.value(), maxRecords, page.stations)) return std::nullopt;
            listed = true;
        } else {
            return std::nullopt;
        }
    }
    // Past the page's end there is nothing left to read, text after it included.
    const bool atEnd = document.current_location().error() == simdjson::OUT_OF_BOUNDS;
    if (!counted || !listed || !atEnd) return std::nullopt;
    return page;
}

// simdjson reads up to SIMDJSON_PADDING bytes past the text: in place when the string's spare
// capacity covers them, from a copy kept per thread otherwise.
simdjson::padded_string_view paddedView(const std::string& body)
{
    if (body.capacity() - body.size() >= simdjson::SIMDJSON_PADDING) {
        return simdjson::padded_string_view(body.data(), body.size(), body.capacity());
    }
    thread_local std::string copy;
    copy.reserve(body.size() + simdjson::SIMDJSON_PADDING);
    copy.assign(body);
    return simdjson::padded_string_view(copy.data(), copy.size(), copy.capacity());
}

}  // namespace

std::optional<StationPage> decodePlainStationPage(const std::string& body, std::size_t maxRecords)
{
    // Several fetches decode at once; each thread reuses its own parser.
    thread_local ondemand::parser parser;
    ondemand::document document;
    if (parser.iterate(paddedView(body)).get(document) != SUCCESS) return std::nullopt;
    return readPage(document, maxRecords);
}

}  // namespace daruvel
