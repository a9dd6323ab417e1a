// Maps one feed record to the station it describes.
#include "model/feed_date_time.hpp"
#include "model/feed_record.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <type_traits>

namespace daruvel {

namespace {

// A price at or below this is a placeholder the feed publishes, not a real price.
constexpr double minimumUsablePrice = 0.3;
// Nor is one above this: 9.999 stands in during shortages, and no fuel sold in France comes
// near it.
constexpr double maximumUsablePrice = 5.0;

struct PriceKeys {
    std::optional<double> RawRecord::*price;
    std::optional<std::string> RawRecord::*updatedAt;
};

// In allFuelTypes order.
constexpr std::array<PriceKeys, allFuelTypes.size()> priceKeys{{
    {&RawRecord::gazole_prix, &RawRecord::gazole_maj},
    {&RawRecord::sp95_prix, &RawRecord::sp95_maj},
    {&RawRecord::e10_prix, &RawRecord::e10_maj},
    {&RawRecord::sp98_prix, &RawRecord::sp98_maj},
    {&RawRecord::e85_prix, &RawRecord::e85_maj},
    {&RawRecord::gplc_prix, &RawRecord::gplc_maj},
}};

FuelPrices pricesOf(const RawRecord& record)
{
    FuelPrices prices;
    for (FuelType fuel : allFuelTypes) {
        const PriceKeys& keys = priceKeys[indexOf(fuel)];
        const auto& price = record.*keys.price;
        if (!price || !(*price > minimumUsablePrice && *price <= maximumUsablePrice)) continue;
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

// Copies from an lvalue record and moves from an rvalue one.
template <class Record>
std::optional<Station> stationFrom(Record&& record)
{
    if (!record.geom || (record.geom->lat == 0 && record.geom->lon == 0)) return std::nullopt;

    Station station;
    station.id = record.id;
    station.latitude = record.geom->lat;
    station.longitude = record.geom->lon;
    station.prices = pricesOf(record);
    if (record.carburants_rupture_temporaire) {
        station.temporaryShortages = shortagesOf(*record.carburants_rupture_temporaire);
    }
    station.address =
        std::forward<Record>(record).adresse.value_or(std::string("Adresse inconnue"));
    station.city = std::forward<Record>(record).ville.value_or(std::string());
    station.postalCode = std::forward<Record>(record).cp.value_or(std::string());
    station.department = std::forward<Record>(record).departement;
    station.isHighway = record.pop == "A";
    station.is24h = record.horaires_automate_24_24 == "Oui";
    station.services =
        std::forward<Record>(record).services_service.value_or(std::vector<std::string>());
    station.schedule = WeekSchedule::fromHorairesJSON(record.horaires);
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

}  // namespace daruvel
