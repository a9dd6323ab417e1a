/*
 * Turns a stream of XML bytes into stations, one per call to next(). libxml2 pulls the bytes
 * through readFromSource, and Parser wraps its cursor, with advance() raising parse errors as
 * HistorySourceError. next() moves the cursor to a pdv start tag and hands over to readStation(),
 * which consumes the element up to its closing tag, so both share one forward-only position. The
 * counters grow along the way and are final only once next() has returned absent.
 */
#include "storage/history_reader.hpp"

#include "model/price_band.hpp"
#include "model/signed_decimal.hpp"
#include "model/week_schedule.hpp"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace daruvel {

namespace {

// libxml2 calls this from C code, which an exception must not cross, so a failure becomes -1 and
// the source's own message is lost; advance() then throws one of its own. A return of 0 means the
// end of the input.
int readFromSource(void* context, char* buffer, int length)
{
    try {
        return static_cast<int>(static_cast<HistorySource*>(context)->read(
            std::span<char>(buffer, static_cast<std::size_t>(length))));
    } catch (const HistorySourceError&) {
        return -1;  // libxml2 reports it as a read error
    }
}

// The source belongs to the caller of HistoryReader, so closing the XML reader leaves it alone and
// reports success.
int keepSourceOpen(void*)
{
    return 0;
}

// Building a string_view from a null pointer is undefined, hence the test. The view owns nothing
// and lasts only as long as the text.
std::string_view view(const xmlChar* text)
{
    return text == nullptr ? std::string_view() : reinterpret_cast<const char*>(text);
}

// The fuel's name in the files: "Gazole", "SP95", "E10", "SP98", "E85", "GPLc".
std::optional<FuelType> fuelNamed(std::string_view name)
{
    for (FuelType fuel : allFuelTypes)
        if (shortageName(fuel) == name) return fuel;
    return std::nullopt;
}

// The files write degrees × 100000; stations without a position ("SANS COORDONNEES") have
// the attribute empty, absent or zero.
std::optional<double> degrees(std::string_view text)
{
    const auto value = parseSignedDecimal(text);
    // Zero counts as no position; otherwise "4866520" gives 48.6652.
    if (!value || *value == 0) return std::nullopt;
    return static_cast<double>(*value) / 100000;
}

bool onEarth(double latitude, double longitude)
{
    return std::abs(latitude) <= 90 && std::abs(longitude) <= 180;
}

// libxml2 reports through this rather than on stderr: the import says what broke, in French.
void keepXmlError(void* context, xmlErrorPtr error)
{
    auto* line = static_cast<std::optional<int>*>(context);
    // Only the first error is kept, as later ones are often its consequences. Warnings fall below
    // XML_ERR_ERROR and do not stop the import.
    if (error != nullptr && error->level >= XML_ERR_ERROR && !*line) *line = error->line;
}

// Errors libxml2 raises without the parser at hand (encoding conversion) go to the thread's
// structured handler: ours while a file is read, the one before after.
class ScopedXmlErrorHandler {
public:
    explicit ScopedXmlErrorHandler(std::optional<int>* line)
        : previous_(xmlStructuredError), previousContext_(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(line, keepXmlError);
    }
    ScopedXmlErrorHandler(const ScopedXmlErrorHandler&) = delete;
    ScopedXmlErrorHandler& operator=(const ScopedXmlErrorHandler&) = delete;
    // Puts back what the constructor found, so scopes that overlap on one thread must end in
    // reverse order.
    ~ScopedXmlErrorHandler() { xmlSetStructuredErrorFunc(previousContext_, previous_); }

private:
    xmlStructuredErrorFunc previous_;
    void* previousContext_;
};

}  // namespace

// The state behind one open document. The order of the members matters: the destructor frees the
// reader first, then `errors` restores the previous handler, and errorLine, which both handlers
// point to, goes last. It lives behind a unique_ptr, so that address stays put.
struct HistoryReader::Parser {
    // The line of the first error libxml2 reported, if any.
    std::optional<int> errorLine;
    ScopedXmlErrorHandler errors{&errorLine};
    xmlTextReaderPtr reader = nullptr;

    ~Parser() { xmlFreeTextReader(reader); }

    std::string_view name() const { return view(xmlTextReaderConstLocalName(reader)); }
    int type() const { return xmlTextReaderNodeType(reader); }
    int depth() const { return xmlTextReaderDepth(reader); }
    bool isEmpty() const { return xmlTextReaderIsEmptyElement(reader) == 1; }

    std::string attribute(const char* name) const
    {
        // libxml2 allocates the value and leaves it to the caller to free, hence the copy into a
        // string first. An absent attribute comes back null and reads as empty text.
        xmlChar* value = xmlTextReaderGetAttribute(reader, reinterpret_cast<const xmlChar*>(name));
        std::string text(view(value));
        xmlFree(value);
        return text;
    }

    // Reads the text without moving the cursor: the loop in readStation() still meets the text
    // node afterwards and passes over it.
    std::string elementText() const
    {
        xmlChar* value = xmlTextReaderReadString(reader);
        std::string text(view(value));
        xmlFree(value);
        return text;
    }

    // Moves on; false at the end of the document.
    bool advance()
    {
        const int result = xmlTextReaderRead(reader);
        // A resource limit (a huge text node) may stop the parser without a failed read.
        if (result < 0 || errorLine) {
            // Prefers the line of the recorded error, since the parser may have moved on; without
            // one, its current line is the best estimate.
            const int line = errorLine.value_or(xmlTextReaderGetParserLineNumber(reader));
            throw HistorySourceError("Fichier d'historique illisible (XML invalide vers la ligne " +
                                     std::to_string(line) + ")");
        }
        return result == 1;
    }
};

HistoryReader::HistoryReader(HistorySource& source) : parser_(std::make_unique<Parser>())
{
    // No network, no external entities: a file is read as it stands.
    parser_->reader = xmlReaderForIO(readFromSource, keepSourceOpen, &source, nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_COMPACT | XML_PARSE_NOERROR |
                                         XML_PARSE_NOWARNING);
    if (parser_->reader == nullptr) throw HistorySourceError("Lecteur XML indisponible");
    // Errors raised with the parser at hand come this way, into the same errorLine as those of the
    // thread's handler, so advance() has one place to look.
    xmlTextReaderSetStructuredErrorHandler(parser_->reader, keepXmlError, &parser_->errorLine);
}

HistoryReader::~HistoryReader() = default;

std::optional<ImportedStation> HistoryReader::next()
{
    while (parser_->advance()) {
        // Closing tags bear the name pdv too, so the node type is tested as well; this also passes
        // over the tag on which readStation() stopped.
        if (parser_->type() != XML_READER_TYPE_ELEMENT || parser_->name() != "pdv") continue;
        if (auto station = readStation()) return station;
        ++skippedStations_;
    }
    return std::nullopt;
}

// Reads the pdv element under the cursor and leaves the cursor on its end. Attributes come first,
// because they can only be read while the cursor is on the start tag.
std::optional<ImportedStation> HistoryReader::readStation()
{
    Parser& xml = *parser_;
    ImportedStation imported;
    Station& station = imported.station;
    const auto id = parseSignedDecimal(xml.attribute("id"));
    const auto latitude = degrees(xml.attribute("latitude"));
    const auto longitude = degrees(xml.attribute("longitude"));
    station.postalCode = xml.attribute("cp");
    station.isHighway = xml.attribute("pop") == "A";
    // A station without a usable id is still read to its end, which keeps the cursor in step, and
    // its bad prices are counted like the others.
    const bool usable = id && *id > 0;
    if (usable) station.id = *id;
    const bool positioned = latitude && longitude;
    imported.located = positioned && onEarth(*latitude, *longitude);
    if (usable && positioned && !imported.located) ++outOfRangePositions_;
    if (imported.located) {
        station.latitude = *latitude;
        station.longitude = *longitude;
    }

    const int depth = xml.depth();
    // The day whose jour element is open; a horaire met while it is absent is ignored.
    std::optional<DaySchedule> day;
    std::vector<DaySchedule> days;
    // An empty element has no closing tag to stop at, so advancing here would run into the next
    // station.
    if (!xml.isEmpty()) {
        // A closing tag has the depth of its start tag, so the loop ends on this station's own
        // closing tag and takes nothing from the next one.
        while (xml.advance() && xml.depth() > depth) {
            const std::string_view name = xml.name();
            if (xml.type() == XML_READER_TYPE_END_ELEMENT) {
                // Empties `day` as it hands it over, so that no later horaire can join a finished
                // day.
                if (name == "jour" && day) days.push_back(*std::exchange(day, {}));
                continue;
            }
            if (xml.type() != XML_READER_TYPE_ELEMENT) continue;
            if (name == "adresse") {
                station.address = xml.elementText();
            } else if (name == "ville") {
                station.city = xml.elementText();
            } else if (name == "service") {
                station.services.push_back(xml.elementText());
            } else if (name == "horaires") {
                station.is24h = xml.attribute("automate-24-24") == "1";
            } else if (name == "jour") {
                DaySchedule next{parseSignedDecimal(xml.attribute("id")).value_or(0),
                                 xml.attribute("nom"), xml.attribute("ferme") == "1", {}};
                // A jour without children never produces an end tag, so it is stored at once.
                if (xml.isEmpty()) {
                    days.push_back(std::move(next));
                } else {
                    day = std::move(next);
                }
            } else if (name == "horaire" && day) {
                const auto opens = parseClockMinutes(xml.attribute("ouverture"));
                const auto closes = parseClockMinutes(xml.attribute("fermeture"));
                // Opening at 420 and closing at 1170 is kept, as are equal times; a closing before
                // the opening drops the range but keeps the day.
                if (opens && closes && *opens <= *closes) day->ranges.push_back({*opens, *closes});
            } else if (name == "prix") {
                const auto fuel = fuelNamed(xml.attribute("nom"));
                const auto price = parseHistoryPrice(xml.attribute("valeur"));
                const auto updatedAt = parseParisLocalTime(xml.attribute("maj"));
                // Each price ends in exactly one place: skipped, out of band, or among the
                // changes. The band is tested last because it needs a price that has been read.
                if (!fuel || !price || !updatedAt) {
                    ++skippedPrices_;
                } else if (!PriceBand::contains(*price)) {
                    ++outOfBandPrices_;
                } else {
                    imported.changes.push_back({*fuel, *price, updatedAt});
                }
            }
        }
    }
    if (!usable) return std::nullopt;
    if (station.address.empty()) station.address = "Adresse inconnue";
    if (!days.empty()) {
        // The file's order is not relied on; days with the same number keep the order they were
        // read in.
        std::stable_sort(days.begin(), days.end(),
                         [](const auto& a, const auto& b) { return a.weekday < b.weekday; });
        station.schedule = WeekSchedule(std::move(days));
    }
    return imported;
}

}  // namespace daruvel
