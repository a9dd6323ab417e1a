// Strict decoding of one page of the feed into its raw records.
#include "feed/feed_record.hpp"

#include "feed/record_fields.hpp"
#include "feed/station_page_on_demand.hpp"

#include <simdjson.h>

#include <cstdint>

namespace daruvel {

namespace {

using record_fields::Field;
using record_fields::FieldFinder;
using record_fields::Kind;
using record_fields::sameKey;
using simdjson::SUCCESS;
using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// What was wrong, in words that complete "clé « key » : …".
struct Fault {
    std::string_view key;
    std::string_view problem;
};

constexpr std::string_view expectedInteger = "entier attendu";
constexpr std::string_view expectedNumber = "nombre attendu";
constexpr std::string_view expectedText = "texte attendu";
constexpr std::string_view expectedObject = "objet attendu";
constexpr std::string_view expectedArray = "liste attendue";
constexpr std::string_view expectedTextList = "liste de textes attendue";
constexpr std::string_view missingValue = "valeur obligatoire absente";

// A part of "geom" as `target`, or what is wrong with it.
std::optional<Fault> decodeCoordinate(std::optional<element> value, std::string_view path,
                                      double& target)
{
    if (!value || value->is_null()) return Fault{path, missingValue};
    if (value->get_double().get(target) != SUCCESS) return Fault{path, expectedNumber};
    return std::nullopt;
}

std::optional<Fault> decodeGeom(element value, std::optional<RawGeom>& geom)
{
    object json;
    if (value.get_object().get(json) != SUCCESS) return Fault{"geom", expectedObject};
    // Both parts found in one pass; the first of a repeated key counts, as a lookup finds it.
    std::optional<element> lon;
    std::optional<element> lat;
    for (const auto [key, part] : json) {
        if (!lon && sameKey(key, "lon"))
            lon = part;
        else if (!lat && sameKey(key, "lat"))
            lat = part;
    }
    RawGeom decoded;
    if (auto fault = decodeCoordinate(lon, "geom.lon", decoded.lon)) return fault;
    if (auto fault = decodeCoordinate(lat, "geom.lat", decoded.lat)) return fault;
    geom = decoded;
    return std::nullopt;
}

template <class Text>
std::optional<Fault> decodeTextList(element value, std::optional<std::vector<Text>>& list)
{
    array json;
    if (value.get_array().get(json) != SUCCESS) return Fault{"services_service", expectedTextList};
    std::vector<Text> texts;
    texts.reserve(json.size());
    for (element item : json) {
        std::string_view text;
        if (item.get_string().get(text) != SUCCESS) {
            return Fault{"services_service", expectedTextList};
        }
        texts.emplace_back(text);
    }
    list = std::move(texts);
    return std::nullopt;
}

template <class Text>
std::optional<Fault> decodeField(const Field<Text>& field, element value,
                                 BasicRawRecord<Text>& record)
{
    switch (field.kind) {
        case Kind::id:
            if (value.get_int64().get(record.id) != SUCCESS)
                return Fault{field.key, expectedInteger};
            return std::nullopt;
        case Kind::geom:
            return decodeGeom(value, record.geom);
        case Kind::text: {
            std::string_view text;
            if (value.get_string().get(text) != SUCCESS) return Fault{field.key, expectedText};
            (record.*field.text).emplace(text);
            return std::nullopt;
        }
        case Kind::number: {
            double number = 0;
            if (value.get_double().get(number) != SUCCESS) return Fault{field.key, expectedNumber};
            record.*field.number = number;
            return std::nullopt;
        }
        case Kind::textList:
            return decodeTextList(value, record.services_service);
    }
    return std::nullopt;
}

template <class Text>
std::optional<Fault> decodeRecord(object json, FieldFinder<Text>& finder,
                                  BasicRawRecord<Text>& record)
{
    bool hasId = false;
    finder.startRecord();
    for (const auto [key, value] : json) {
        const Field<Text>* field = finder.find(key);
        if (field == nullptr || value.is_null()) continue;  // unknown key, or absent
        if (auto fault = decodeField(*field, value, record)) return fault;
        hasId = hasId || field->kind == Kind::id;
    }
    if (!hasId) return Fault{"id", missingValue};
    return std::nullopt;
}

// French typography: a no-break space before ':' and inside the guillemets.
constexpr std::string_view nbsp = "\u00A0";
constexpr std::string_view unreadable = "Réponse illisible du serveur des prix";

std::string quoted(std::string_view key)
{
    return std::string("«").append(nbsp).append(key).append(nbsp).append("»");
}

DecodingError pageError(std::string_view detail)
{
    std::string message(unreadable);
    message.append(nbsp).append(": ").append(detail).append(".");
    return {std::move(message)};
}

DecodingError pageError(const Fault& fault)
{
    return pageError("clé " + quoted(fault.key) + std::string(nbsp) + ": " +
                     std::string(fault.problem));
}

// Records are numbered from 1, as a reader counts them.
DecodingError recordError(std::size_t index, std::string_view detail)
{
    return pageError("enregistrement " + std::to_string(index + 1) + ", " + std::string(detail));
}

DecodingError recordError(std::size_t index, const Fault& fault)
{
    return recordError(
        index, "clé " + quoted(fault.key) + std::string(nbsp) + ": " + std::string(fault.problem));
}

// A page parsed, its count read and its records counted, not yet read. The records live in
// the calling thread's parser until its next page.
struct ParsedPage {
    std::int64_t totalCount = 0;
    array results;
};

// Several fetches decode at once; each thread reuses its own parser and buffers.
simdjson::dom::parser& pageParser()
{
    thread_local simdjson::dom::parser parser;
    return parser;
}

// The page `parsed` holds, its count read and its records counted.
Expected<ParsedPage, DecodingError> readPage(simdjson::simdjson_result<element> parsed,
                                             std::size_t maxRecords)
{
    element root;
    if (std::move(parsed).get(root) != SUCCESS) {
        return pageError("le texte reçu n’est pas du JSON valide");
    }
    object json;
    if (root.get_object().get(json) != SUCCESS) return pageError("objet JSON attendu");

    ParsedPage page;
    element totalCount;
    if (json.at_key("total_count").get(totalCount) != SUCCESS || totalCount.is_null()) {
        return pageError(Fault{"total_count", missingValue});
    }
    if (totalCount.get_int64().get(page.totalCount) != SUCCESS) {
        return pageError(Fault{"total_count", expectedInteger});
    }
    element results;
    if (json.at_key("results").get(results) != SUCCESS || results.is_null()) {
        return pageError(Fault{"results", missingValue});
    }
    if (results.get_array().get(page.results) != SUCCESS) {
        return pageError(Fault{"results", expectedArray});
    }
    // simdjson's count saturates far above any limit asked, so it is safe to compare.
    if (page.results.size() > maxRecords) {
        return pageError("plus d’enregistrements que les " + std::to_string(maxRecords) +
                         " demandés");
    }
    return page;
}

// Reads each record in turn into one BasicRawRecord and hands it to `take`.
template <class Text, class Take>
std::optional<DecodingError> readRecords(array results, Take take)
{
    BasicRawRecord<Text> record;
    FieldFinder<Text> finder;
    std::size_t index = 0;
    for (element item : results) {
        object json;
        if (item.get_object().get(json) != SUCCESS) return recordError(index, "objet attendu");
        record = {};
        if (auto fault = decodeRecord(json, finder, record)) return recordError(index, *fault);
        take(std::move(record));
        ++index;
    }
    return std::nullopt;
}

}  // namespace

Expected<RawResponse, DecodingError> decodePage(std::string_view body, std::size_t maxRecords)
{
    auto page = readPage(pageParser().parse(body.data(), body.size()), maxRecords);
    if (!page) return std::move(page).error();
    RawResponse response{page->totalCount, {}};
    response.results.reserve(page->results.size());
    const auto keep = [&response](RawRecord&& record) {
        response.results.push_back(std::move(record));
    };
    if (auto error = readRecords<std::string>(page->results, keep)) return std::move(*error);
    return response;
}

Expected<StationPage, DecodingError> decodeStationPage(const std::string& body,
                                                       std::size_t maxRecords)
{
    if (auto plain = decodePlainStationPage(body, maxRecords)) return std::move(*plain);
    // Any other page, and every page that fails, as decodePage reads it. simdjson reads a little
    // past the text's end: in place when the string's spare capacity covers that, from the
    // parser's own copy otherwise.
    auto page = readPage(pageParser().parse(body), maxRecords);
    if (!page) return std::move(page).error();
    StationPage stations{page->totalCount, {}};
    stations.stations.reserve(page->results.size());
    // The views stay valid through makeStation: the opening hours have a parser of their own.
    // Each station is made where it stays.
    const auto keep = [&stations](const RawRecordView& record) {
        if (!makeStation(record, stations.stations.emplace_back())) stations.stations.pop_back();
    };
    if (auto error = readRecords<std::string_view>(page->results, keep)) return std::move(*error);
    return stations;
}

}  // namespace daruvel
