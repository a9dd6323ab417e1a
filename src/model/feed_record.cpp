// Strict decoding of one page of the feed into its raw records.
#include "model/feed_record.hpp"

#include <simdjson.h>

#include <array>

namespace daruvel {

namespace {

namespace ondemand = simdjson::ondemand;
using simdjson::SUCCESS;

// What was wrong, in words that complete "clé « key » : …"; with no key, the text is not JSON.
struct Fault {
    // Both views point at string literals, here and in the field table, so a fault stays valid
    // after the parsed text is gone. Never store a key read from the page in it.
    std::string_view key;
    std::string_view problem;

    bool isNotJson() const { return key.empty(); }
};

// The empty key is the marker isNotJson tests, so every other fault must carry a key.
constexpr Fault notJson{};
constexpr std::string_view expectedInteger = "entier attendu";
constexpr std::string_view expectedNumber = "nombre attendu";
constexpr std::string_view expectedText = "texte attendu";
constexpr std::string_view expectedObject = "objet attendu";
constexpr std::string_view expectedArray = "liste attendue";
constexpr std::string_view expectedTextList = "liste de textes attendue";
constexpr std::string_view missingValue = "valeur obligatoire absente";

// Values are read only when asked for, so a read that fails either met a value of another type
// (the key's fault) or found the text itself broken.
bool wrongType(simdjson::error_code error)
{
    switch (error) {
        case simdjson::INCORRECT_TYPE:
        case simdjson::NUMBER_ERROR:
        case simdjson::NUMBER_OUT_OF_RANGE:
            return true;
        default:
            return false;
    }
}

// Keeps the key and problem only when the value had another type; any other error means the text
// is broken, and blaming a key for that would mislead.
Fault faultOf(simdjson::error_code error, std::string_view key, std::string_view problem)
{
    return wrongType(error) ? Fault{key, problem} : notJson;
}

// Null stands for absent.
enum class Presence { given, null, broken };

// Has to run before the typed read: a null would otherwise fail there as a wrong type instead of
// counting as absent. The null test can itself fail on malformed text, hence the third answer.
Presence presenceOf(ondemand::value& value)
{
    bool null = false;
    if (value.is_null().get(null) != SUCCESS) return Presence::broken;
    return null ? Presence::null : Presence::given;
}

enum class Kind { id, geom, text, number, textList };

// One row ties a key to the way its value is read and to the member that receives it. decodeField
// follows the member pointer that matches the kind without checking it, so a text row must set
// `text` and a number row `number`. The other kinds write to fixed members and leave both null.
struct Field {
    std::string_view key;
    Kind kind;
    std::optional<std::string> RawRecord::*text = nullptr;
    std::optional<double> RawRecord::*number = nullptr;
};

// In the order the feed sends them, which makes the usual lookup a single comparison.
constexpr std::array<Field, 23> fields{{
    {"id", Kind::id},
    {"geom", Kind::geom},
    {"cp", Kind::text, &RawRecord::cp},
    {"ville", Kind::text, &RawRecord::ville},
    {"adresse", Kind::text, &RawRecord::adresse},
    {"pop", Kind::text, &RawRecord::pop},
    {"departement", Kind::text, &RawRecord::departement},
    {"gazole_prix", Kind::number, nullptr, &RawRecord::gazole_prix},
    {"gazole_maj", Kind::text, &RawRecord::gazole_maj},
    {"sp95_prix", Kind::number, nullptr, &RawRecord::sp95_prix},
    {"sp95_maj", Kind::text, &RawRecord::sp95_maj},
    {"e10_prix", Kind::number, nullptr, &RawRecord::e10_prix},
    {"e10_maj", Kind::text, &RawRecord::e10_maj},
    {"sp98_prix", Kind::number, nullptr, &RawRecord::sp98_prix},
    {"sp98_maj", Kind::text, &RawRecord::sp98_maj},
    {"e85_prix", Kind::number, nullptr, &RawRecord::e85_prix},
    {"e85_maj", Kind::text, &RawRecord::e85_maj},
    {"gplc_prix", Kind::number, nullptr, &RawRecord::gplc_prix},
    {"gplc_maj", Kind::text, &RawRecord::gplc_maj},
    {"carburants_rupture_temporaire", Kind::text, &RawRecord::carburants_rupture_temporaire},
    {"horaires_automate_24_24", Kind::text, &RawRecord::horaires_automate_24_24},
    {"services_service", Kind::textList},
    {"horaires", Kind::text, &RawRecord::horaires},
}};

// Searches from `hint` onwards, wrapping around; on a hit, moves `hint` past it.
const Field* findField(std::string_view key, std::size_t& hint)
{
    // The modulo lets `hint` equal the table size: after a match on the last row it is 23, and 23
    // % 23 restarts at "id". An unknown key costs a full turn but leaves `hint` where it was, so
    // the next expected key is still found at the first comparison.
    for (std::size_t step = 0; step < fields.size(); ++step) {
        const std::size_t index = (hint + step) % fields.size();
        if (fields[index].key == key) {
            hint = index + 1;
            return &fields[index];
        }
    }
    return nullptr;
}

// Reads both parts into a local and assigns `geom` only at the end, so a fault never leaves half a
// point behind. A part that is missing and one that is null give the same fault, named by its
// dotted path, such as "geom.lat".
std::optional<Fault> decodeGeom(ondemand::value& value, std::optional<RawGeom>& geom)
{
    ondemand::object json;
    if (const auto error = value.get_object().get(json)) return faultOf(error, "geom", expectedObject);
    RawGeom decoded;
    const struct {
        std::string_view key;
        std::string_view path;
        double* target;
    } parts[] = {{"lon", "geom.lon", &decoded.lon}, {"lat", "geom.lat", &decoded.lat}};
    for (const auto& part : parts) {
        ondemand::value number;
        // The unordered lookup accepts "lat" before "lon"; a forward-only one would depend on the
        // order sent.
        const auto found = json.find_field_unordered(part.key).get(number);
        if (found == simdjson::NO_SUCH_FIELD) return Fault{part.path, missingValue};
        if (found != SUCCESS) return notJson;
        switch (presenceOf(number)) {
            case Presence::broken: return notJson;
            case Presence::null: return Fault{part.path, missingValue};
            case Presence::given: break;
        }
        if (const auto error = number.get_double().get(*part.target)) {
            return faultOf(error, part.path, expectedNumber);
        }
    }
    geom = decoded;
    return std::nullopt;
}

std::optional<Fault> decodeTextList(ondemand::value& value,
                                    std::optional<std::vector<std::string>>& list)
{
    ondemand::array json;
    if (const auto error = value.get_array().get(json)) {
        return faultOf(error, "services_service", expectedTextList);
    }
    // Items are copied because the views point into the parser's own buffer, which the next page
    // on this thread overwrites. One item that is not text, null included, fails the whole list,
    // while [] yields an empty list, distinct from an absent one.
    std::vector<std::string> texts;
    for (auto item : json) {
        std::string_view text;
        if (const auto error = item.get_string().get(text)) {
            return faultOf(error, "services_service", expectedTextList);
        }
        texts.emplace_back(text);
    }
    list = std::move(texts);
    return std::nullopt;
}

// Expects a value already known not to be null. A key sent twice is simply written twice, so the
// last non-null value stays.
std::optional<Fault> decodeField(const Field& field, ondemand::value& value, RawRecord& record)
{
    switch (field.kind) {
        case Kind::id:
            if (const auto error = value.get_int64().get(record.id))
                return faultOf(error, field.key, expectedInteger);
            return std::nullopt;
        case Kind::geom:
            return decodeGeom(value, record.geom);
        case Kind::text: {
            // This view borrows the parser's buffer; emplace makes the copy that the record owns.
            std::string_view text;
            if (const auto error = value.get_string().get(text))
                return faultOf(error, field.key, expectedText);
            (record.*field.text).emplace(text);
            return std::nullopt;
        }
        case Kind::number: {
            double number = 0;
            if (const auto error = value.get_double().get(number))
                return faultOf(error, field.key, expectedNumber);
            record.*field.number = number;
            return std::nullopt;
        }
        case Kind::textList:
            return decodeTextList(value, record.services_service);
    }
    return std::nullopt;
}

// Reads only the keys it knows; simdjson skips the others without looking into them.
std::optional<Fault> decodeRecord(ondemand::object& json, RawRecord& record)
{
    // Kept apart from the record because its id defaults to 0, which could not be told from a 0
    // that was sent. A null id is skipped before the flag is set and so ends as a missing one.
    bool hasId = false;
    std::size_t hint = 0;
    for (auto member : json) {
        std::string_view key;
        ondemand::value value;
        if (member.unescaped_key().get(key) != SUCCESS || member.value().get(value) != SUCCESS) {
            return notJson;
        }
        const Field* known = findField(key, hint);
        if (known == nullptr) continue;
        const Presence presence = presenceOf(value);
        if (presence == Presence::broken) return notJson;
        if (presence == Presence::null) continue;  // absent
        if (auto fault = decodeField(*known, value, record)) return fault;
        hasId = hasId || known->kind == Kind::id;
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

// Adds the shared opening and the final full stop, so `detail` comes without either.
DecodingError pageError(std::string_view detail)
{
    std::string message(unreadable);
    message.append(nbsp).append(": ").append(detail).append(".");
    return {std::move(message)};
}

// For the key "results" and expectedArray this gives "Réponse illisible du serveur des prix : clé
// « results » : liste attendue."
DecodingError pageError(const Fault& fault)
{
    if (fault.isNotJson()) return pageError("le texte reçu n’est pas du JSON valide");
    return pageError("clé " + quoted(fault.key) + std::string(nbsp) + ": " +
                     std::string(fault.problem));
}

// Records are numbered from 1, as a reader counts them.
DecodingError recordError(std::size_t index, std::string_view detail)
{
    return pageError("enregistrement " + std::to_string(index + 1) + ", " + std::string(detail));
}

// Broken JSON is reported for the page as a whole, with no record number. Otherwise index 11 with
// the key "geom.lat" reads "enregistrement 12, clé « geom.lat » : …".
DecodingError recordError(std::size_t index, const Fault& fault)
{
    if (fault.isNotJson()) return pageError(fault);
    return recordError(
        index, "clé " + quoted(fault.key) + std::string(nbsp) + ": " + std::string(fault.problem));
}

// The page's records, counted before any is read: a page holds no more than the limit asked.
std::optional<DecodingError> decodeResults(ondemand::value& value, std::size_t maxRecords,
                                           std::vector<RawRecord>& records)
{
    ondemand::array results;
    if (const auto error = value.get_array().get(results)) {
        return pageError(faultOf(error, "results", expectedArray));
    }
    std::size_t count = 0;
    // Counting walks the array and then rewinds it, so the loop below still starts at the first
    // record. Doing it first also rejects an oversized page before memory is set aside for its
    // records.
    if (results.count_elements().get(count) != SUCCESS) return pageError(notJson);
    if (count > maxRecords) {
        return pageError("plus d’enregistrements que les " + std::to_string(maxRecords) +
                         " demandés");
    }
    // One blank record per counted element keeps records[index] in range. Assigning rather than
    // appending means a second "results" key replaces the first one's records instead of adding to
    // them.
    records.assign(count, RawRecord{});
    std::size_t index = 0;
    for (auto item : results) {
        ondemand::object record;
        if (const auto error = item.get_object().get(record)) {
            return wrongType(error) ? recordError(index, expectedObject) : pageError(notJson);
        }
        if (auto fault = decodeRecord(record, records[index])) return recordError(index, *fault);
        ++index;
    }
    return std::nullopt;
}

}  // namespace

// Walks the page's object once, taking its two keys in either order, and returns at the first
// fault. No partial response comes out: the records read so far are dropped with it.
Expected<RawResponse, DecodingError> decodePage(std::string_view body, std::size_t maxRecords)
{
    // Several fetches decode at once; each thread reuses its own parser and buffer. simdjson
    // reads a little past the end of the text, so the text is copied with that padding.
    thread_local ondemand::parser parser;
    // The document and every view taken from it read this buffer, so it must not change until the
    // page is decoded. Reuse keeps its capacity from one page to the next.
    thread_local std::string padded;
    padded.assign(body).append(simdjson::SIMDJSON_PADDING, ' ');

    ondemand::document document;
    ondemand::object page;
    // The first size ends the JSON itself; the second, larger one tells simdjson how far it may
    // read.
    if (parser.iterate(padded.data(), body.size(), padded.size()).get(document) != SUCCESS) {
        return pageError(notJson);
    }
    if (const auto error = document.get_object().get(page)) {
        // Valid JSON of another type, such as a bare list, gets its own message.
        return wrongType(error) ? pageError("objet JSON attendu") : pageError(notJson);
    }

    RawResponse response;
    // Flags are needed because a count of 0 and an empty list are valid answers that look just
    // like the defaults.
    bool hasTotalCount = false;
    bool hasResults = false;
    for (auto member : page) {
        std::string_view key;
        ondemand::value value;
        if (member.unescaped_key().get(key) != SUCCESS || member.value().get(value) != SUCCESS) {
            return pageError(notJson);
        }
        const bool isTotalCount = key == "total_count";
        if (!isTotalCount && key != "results") continue;
        const Presence presence = presenceOf(value);
        if (presence == Presence::broken) return pageError(notJson);
        if (presence == Presence::null) continue;  // absent
        if (isTotalCount) {
            if (const auto error = value.get_int64().get(response.total_count)) {
                return pageError(faultOf(error, "total_count", expectedInteger));
            }
            hasTotalCount = true;
        } else {
            if (auto error = decodeResults(value, maxRecords, response.results)) {
                return std::move(*error);
            }
            hasResults = true;
        }
    }
    // Nothing may follow the page's object.
    const char* trailing = nullptr;
    // Meaningful only once the loop has used up the object: at the end of the text there is no
    // location left to report. Anything but white space after the closing brace still has one and
    // fails the page.
    if (document.current_location().get(trailing) != simdjson::OUT_OF_BOUNDS) {
        return pageError(notJson);
    }
    // Checked last, so broken text is reported ahead of a missing key.
    if (!hasTotalCount) return pageError(Fault{"total_count", missingValue});
    if (!hasResults) return pageError(Fault{"results", missingValue});
    return response;
}

}  // namespace daruvel
