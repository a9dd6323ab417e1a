// Maps one feed record to the station it describes.
#include "feed/feed_date_time.hpp"
#include "feed/feed_record.hpp"
#include "feed/horaires_parser.hpp"
#include "model/price_band.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <utility>

namespace daruvel {

namespace {

template <class Text>
struct PriceKeys {
    using Record = BasicRawRecord<Text>;

    std::optional<double> Record::*price;
    std::optional<Text> Record::*updatedAt;
};

// In allFuelTypes order.
template <class Text, class Record = BasicRawRecord<Text>>
constexpr std::array<PriceKeys<Text>, allFuelTypes.size()> priceKeys{{
    {&Record::gazole_prix, &Record::gazole_maj},
    {&Record::sp95_prix, &Record::sp95_maj},
    {&Record::e10_prix, &Record::e10_maj},
    {&Record::sp98_prix, &Record::sp98_maj},
    {&Record::e85_prix, &Record::e85_maj},
    {&Record::gplc_prix, &Record::gplc_maj},
}};

template <class Text>
FuelPrices pricesOf(const BasicRawRecord<Text>& record)
{
    FuelPrices prices;
    for (FuelType fuel : allFuelTypes) {
        const PriceKeys<Text>& keys = priceKeys<Text>[indexOf(fuel)];
        const auto& price = record.*keys.price;
        if (!price || !PriceBand::contains(*price)) continue;
        const auto& date = record.*keys.updatedAt;
        prices.set({fuel, *price, date ? parseFeedDateTime(*date) : std::nullopt});
    }
    return prices;
}

// Strips tabs and Unicode space separators (not line breaks) from both ends of UTF-8 text.
std::string_view trimHorizontalSpace(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t begin = 0;
    while (begin < length) {
        std::int32_t next = begin;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        if (!u_isblank(c)) break;
        begin = next;
    }
    std::int32_t end = length;
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(bytes, begin, previous, c);
        if (!u_isblank(c)) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

// "E85; GPLc;;E10": names separated by ';', matched exactly against each fuel's shortage name.
FuelSet shortagesOf(std::string_view text)
{
    FuelSet shortages;
    while (!text.empty()) {
        const auto separator = text.find(';');
        const auto piece = trimHorizontalSpace(text.substr(0, separator));
        for (FuelType fuel : allFuelTypes) {
            if (shortageName(fuel) == piece) {
                shortages.insert(fuel);
                break;
            }
        }
        text =
            separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
    }
    return shortages;
}

// Sets a text of the station being made to the record's, or to `fallback`: moved out of an
// owning record, copied otherwise, in place rather than through a string made first.
template <class OptionalText>
void setText(std::string& target, OptionalText&& text, std::string_view fallback)
{
    if (text)
        target = *std::forward<OptionalText>(text);
    else
        target = fallback;
}

template <class Text>
bool hasPosition(const BasicRawRecord<Text>& record)
{
    return record.geom && (record.geom->lat != 0 || record.geom->lon != 0);
}

// Fills a default-made station from a record that has a position: copies from an lvalue
// record or a view and moves from an rvalue record.
template <class Record>
void fillStation(Record&& record, Station& station)
{
    station.id = record.id;
    station.latitude = record.geom->lat;
    station.longitude = record.geom->lon;
    station.prices = pricesOf(record);
    if (record.carburants_rupture_temporaire) {
        station.temporaryShortages = shortagesOf(*record.carburants_rupture_temporaire);
    }
    setText(station.address, std::forward<Record>(record).adresse, "Adresse inconnue");
    setText(station.city, std::forward<Record>(record).ville, "");
    setText(station.postalCode, std::forward<Record>(record).cp, "");
    if (record.departement) {
        setText(station.department.emplace(), std::forward<Record>(record).departement, "");
    }
    station.isHighway = record.pop == "A";
    station.is24h = record.horaires_automate_24_24 == "Oui";
    if (record.services_service)
        for (const auto& name : *record.services_service) station.services.push_back(name);
    station.schedule = parseHoraires(record.horaires);
}

template <class Record>
std::optional<Station> stationFrom(Record&& record)
{
    if (!hasPosition(record)) return std::nullopt;
    std::optional<Station> station(std::in_place);
    fillStation(std::forward<Record>(record), *station);
    return station;
}

}  // namespace

std::optional<Station> makeStation(const RawRecord& record)
{
    return stationFrom(record);
}

std::optional<Station> makeStation(RawRecord&& record)
{
    return stationFrom(std::move(record));
}

bool makeStation(const RawRecordView& record, Station& station)
{
    if (!hasPosition(record)) return false;
    fillStation(record, station);
    return true;
}

}  // namespace daruvel
