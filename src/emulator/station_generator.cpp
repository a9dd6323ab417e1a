/*
 * Builds a JSON array of made-up station records from a seed. Generator's constructor turns the
 * towns' populations into running totals; run then draws a town for each station, gives it an id
 * from its postal code and fills in the record field by field. Every random choice comes from the
 * one RandomSource, so adding, removing or moving a single draw changes what is generated after
 * it. A Generator also counts the ids given out per postal code, so a second run on the same
 * object would not repeat the first.
 */
#include "emulator/station_generator.hpp"

#include "feed/feed_date_time.hpp"
#include "emulator/random_source.hpp"
#include "model/service_catalogue.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <span>

namespace daruvel {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kmPerDegreeOfLatitude = 111.2;

constexpr std::array<std::string_view, 7> dayNames = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                                      "Vendredi", "Samedi", "Dimanche"};

constexpr std::array<std::string_view, 10> streets = {
    "Rue de la République", "Avenue du Général de Gaulle", "Route de {}",  "Boulevard Jean Jaurès",
    "Rue Nationale",        "Avenue de la Libération",     "Rue du Stade", "Zone Industrielle",
    "Centre Commercial {}", "Rond-point de l'Europe",
};

struct Fuel {
    std::string_view key;           // "gazole" → "gazole_prix", "gazole_maj"
    std::string_view shortageName;  // as in "carburants_rupture_temporaire"
    double presence;                // share of stations that sell it
};

// The order must match the prices array in addPrices, which is read with the same index; it also
// sets the order of the price keys and of shortage names.
constexpr std::array<Fuel, 6> fuels = {{
    {"gazole", "Gazole", 0.97},
    {"sp95", "SP95", 0.55},
    {"e10", "E10", 0.85},
    {"sp98", "SP98", 0.80},
    {"e85", "E85", 0.25},
    {"gplc", "GPLc", 0.12},
}};

template <class T, std::size_t N>
const T& pick(RandomSource& random, const std::array<T, N>& items)
{
    return items[static_cast<std::size_t>(random.between(0, N - 1))];
}

// Dividing by the integer scale gives the double nearest the decimal, which prints short.
double roundTo(double value, double scale)
{
    return std::round(value * scale) / scale;
}

std::string replaceBraces(std::string_view pattern, std::string_view value)
{
    std::string text(pattern);
    if (const auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// Upper case as the feed often writes towns: ASCII letters and the accented lower-case
// letters of Latin-1 (two UTF-8 bytes, C3 A0…BE, upper case 0x20 lower, ÷ excepted).
std::string upperCase(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Plain char may be signed, and bytes from 0x80 up would then be negative and fail the
        // comparisons below.
        auto& c = reinterpret_cast<unsigned char&>(out[i]);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<unsigned char>(c - 0x20);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // Moves on to the second byte of the pair, so é, C3 A9, becomes C3 89, É. Letters with
            // another lead byte, such as œ, stay as they are.
            auto& next = reinterpret_cast<unsigned char&>(out[++i]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                next = static_cast<unsigned char>(next - 0x20);
        }
    }
    return out;
}

std::string clock(int minutes)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02d.%02d", minutes / 60, minutes % 60);
    return text;
}

Json period(int opening, int closing)
{
    return Json{{"@ouverture", clock(opening)}, {"@fermeture", clock(closing)}};
}

class Generator {
public:
    Generator(const GeneratorOptions& options, const Gazetteer& gazetteer)
        : options_(options), gazetteer_(gazetteer), random_(options.seed)
    {
        // Big cities get more stations than small towns, but less than their full weight.
        std::int64_t total = 0;
        // A town of 1 000 weighs 200 + 1 000 = 1 200 and one of 100 000 weighs 200 + 20 000 + 80
        // 000 / 4 = 40 200: a hundred times the people, about 33 times the stations.
        for (const auto& town : gazetteer_.towns()) {
            const auto p = town.population;
            total +=
                200 + std::min<std::int64_t>(p, 20'000) + std::max<std::int64_t>(p - 20'000, 0) / 4;
            cumulativeWeights_.push_back(total);
        }
    }

    std::string run()
    {
        // Keyed by id so that the array comes out in ascending order, whatever order the towns
        // were drawn in.
        std::map<std::int64_t, Json> records;  // by id
        if (cumulativeWeights_.empty()) return "[]";
        for (std::int64_t i = 0; i < options_.stations; ++i) {
            const auto& town = pickTown();
            const auto& postalCode = town.postalCodes[static_cast<std::size_t>(
                random_.between(0, static_cast<std::int64_t>(town.postalCodes.size()) - 1))];
            // Like the portal: the postal code followed by a serial number.
            auto& serial = serials_[postalCode];
            // The serial has three digits: a thousandth station would take an id from the next
            // postal code's range. It is dropped instead, so the array can hold fewer records than
            // asked for.
            if (serial == 999) continue;
            // Postal code 75001 starts at 75001001; a leading zero is lost, so 01000 starts at
            // 1000001.
            const auto id = std::stoll(postalCode) * 1000 + ++serial;
            records.emplace(id, station(id, town, postalCode));
        }
        auto array = Json::array();
        for (auto& [id, record] : records) array.push_back(std::move(record));
        return array.dump();
    }

private:
    const Town& pickTown()
    {
        // Finds the first running total above the draw. With totals 1 200 and 41 400, draws 0 to 1
        // 199 give the first town and 1 200 to 41 399 the second.
        const auto draw = random_.between(0, cumulativeWeights_.back() - 1);
        const auto at =
            std::upper_bound(cumulativeWeights_.begin(), cumulativeWeights_.end(), draw);
        return gazetteer_.towns()[static_cast<std::size_t>(at - cumulativeWeights_.begin())];
    }

    Json station(std::int64_t id, const Town& town, const std::string& postalCode)
    {
        const bool motorway = random_.chance(0.04);
        Json record;
        record["id"] = id;
        record["geom"] = position(town);
        record["cp"] = postalCode;
        record["ville"] = random_.chance(0.6) ? upperCase(town.name) : town.name;
        record["adresse"] =
            motorway ? "Aire de " + town.name + ", A" + std::to_string(random_.between(1, 89))
                     : address(town);
        record["pop"] = motorway ? "A" : "R";
        record["departement"] =
            gazetteer_.departementName(town.departement).value_or(town.departement);
        addPrices(record, motorway);
        record["horaires_automate_24_24"] = random_.chance(motorway ? 0.9 : 0.4) ? "Oui" : "Non";
        record["services_service"] = services(motorway);
        record["horaires"] = random_.chance(0.85) ? Json(openingHours(motorway)) : Json(nullptr);
        return record;
    }

    Json position(const Town& town)
    {
        // A few records come without a usable position, as in the real feed.
        if (random_.chance(0.003)) return nullptr;
        // The radius grows with the square root of the population: 2.3 km for 10 000 people, and
        // the 8 km cap from about 230 000.
        const double spreadKm =
            std::min(8.0, 0.8 + 1.5 * std::sqrt(static_cast<double>(town.population) / 10'000));
        // The square root spreads the points evenly over the disc; a plain uniform distance would
        // crowd them at the centre.
        const double distanceKm = spreadKm * std::sqrt(random_.uniform());
        const double bearing = random_.uniform(0, 2 * M_PI);
        const double latitude =
            town.latitude + distanceKm * std::cos(bearing) / kmPerDegreeOfLatitude;
        // A degree of longitude shrinks with the cosine of the latitude, so the eastward offset is
        // divided by it.
        const double longitude =
            town.longitude + distanceKm * std::sin(bearing) /
                                 (kmPerDegreeOfLatitude * std::cos(town.latitude * M_PI / 180));
        return Json{{"lon", roundTo(longitude, 1e5)}, {"lat", roundTo(latitude, 1e5)}};
    }

    std::string address(const Town& town)
    {
        auto street = replaceBraces(pick(random_, streets), town.name);
        if (random_.chance(0.6)) street = std::to_string(random_.between(1, 180)) + " " + street;
        return street;
    }

    std::string updateDate(std::chrono::minutes stationAge)
    {
        // Each fuel's price is up to three hours older than the station's age, never newer, which
        // keeps the date from passing options_.now.
        const auto age = stationAge + std::chrono::minutes(random_.between(0, 180));
        return formatFeedDateTime(std::chrono::floor<std::chrono::minutes>(options_.now - age));
    }

    void addPrices(Json& record, bool motorway)
    {
        // Ages: most stations updated in the last two days, some in the last ten, a few long ago.
        const double ageKind = random_.uniform();
        const auto stationAge =
            std::chrono::minutes(ageKind < 0.70   ? random_.between(0, 2 * 24 * 60)
                                 : ageKind < 0.95 ? random_.between(2 * 24 * 60, 10 * 24 * 60)
                                                  : random_.between(30 * 24 * 60, 400 * 24 * 60));
        // One markup for all fuels of the station: within 3 cents of the base, or 9 to 28 cents
        // above it on a motorway.
        const double markup =
            (motorway ? random_.uniform(0.12, 0.25) : 0.0) + random_.uniform(-0.03, 0.03);
        const double sp95 = random_.uniform(1.75, 1.89);
        // E10 and SP98 are set from the station's own SP95, so E10 is always cheaper and SP98
        // dearer: 1.80 for SP95 allows 1.73 to 1.78 and 1.86 to 1.94. A braced list is evaluated
        // left to right, which fixes the order of these draws.
        const std::array<double, 6> prices = {
            random_.uniform(1.60, 1.78),        sp95,
            sp95 - random_.uniform(0.02, 0.07), sp95 + random_.uniform(0.06, 0.14),
            random_.uniform(0.70, 0.90),        random_.uniform(0.90, 1.10),
        };
        std::string shortages;
        for (std::size_t f = 0; f < fuels.size(); ++f) {
            const auto& fuel = fuels[f];
            const auto priceKey = std::string(fuel.key) + "_prix";
            const auto dateKey = std::string(fuel.key) + "_maj";
            if (!random_.chance(fuel.presence)) {
                record[priceKey] = nullptr;
                record[dateKey] = nullptr;
                continue;
            }
            record[priceKey] = roundTo(prices[f] + markup, 1000);
            record[dateKey] = updateDate(stationAge);
            if (random_.chance(0.04)) {
                if (!shortages.empty()) shortages += ';';
                shortages += fuel.shortageName;
            }
        }
        record["carburants_rupture_temporaire"] =
            shortages.empty() ? Json(nullptr) : Json(shortages);
    }

    Json services(bool motorway)
    {
        if (random_.chance(0.08)) return nullptr;
        auto names = Json::array();
        for (const auto name : serviceCatalogue)
            if (random_.chance(motorway ? 0.5 : 0.25)) names.push_back(name);
        return names;
    }

    // Returns JSON as text, so the record holds it as a string to be parsed a second time. A
    // closed day has "@ferme" set to "1" and no "horaire"; a day with a lunch break has an array
    // of periods in place of one object.
    std::string openingHours(bool motorway)
    {
        const bool allDay = motorway || random_.chance(0.15);
        const int opening = static_cast<int>(random_.between(12, 16)) * 30;  // 06.00 … 08.00
        const int closing = static_cast<int>(random_.between(38, 43)) * 30;  // 19.00 … 21.30
        const bool lunchBreak = !allDay && random_.chance(0.25);
        const bool pastMidnight = !allDay && random_.chance(0.03);
        const bool sundayClosed = !allDay && random_.chance(0.3);

        auto days = Json::array();
        for (int day = 1; day <= 7; ++day) {
            Json entry{{"@id", std::to_string(day)},
                       {"@nom", dayNames[static_cast<std::size_t>(day - 1)]},
                       {"@ferme", ""}};
            if (day == 7 && sundayClosed) {
                entry["@ferme"] = "1";
            } else if (allDay) {
                entry["horaire"] = period(0, 23 * 60 + 59);
            } else if (lunchBreak) {
                entry["horaire"] =
                    Json::array({period(opening, 12 * 60), period(14 * 60, closing)});
            } else {
                // Past midnight the closing time, 02.00, is earlier than the opening time, so it
                // belongs to the next day.
                entry["horaire"] = period(opening, pastMidnight ? 2 * 60 : closing);
            }
            days.push_back(std::move(entry));
        }
        Json hours{{"@automate-24-24", allDay ? "1" : ""}, {"jour", std::move(days)}};

        // A few texts are broken the ways the feed breaks them.
        if (random_.chance(0.015)) {
            switch (random_.between(0, 2)) {
                case 0:
                    // The assignment takes its argument by value, so the first day is copied
                    // before the array holding it is replaced.
                    hours["jour"] = hours["jour"][0];
                    break;  // one day, no array
                case 1:
                    hours["jour"][0]["@id"] = 1;
                    break;  // a number for the id
                default:
                    return hours.dump().substr(0, 40);  // cut short
            }
        }
        return hours.dump();
    }

    const GeneratorOptions& options_;
    const Gazetteer& gazetteer_;
    RandomSource random_;
    // Entry i is the total weight of towns 0 to i, so the order must stay that of
    // gazetteer_.towns().
    std::vector<std::int64_t> cumulativeWeights_;
    std::map<std::string, int> serials_;
};

}  // namespace

std::string generateStations(const GeneratorOptions& options, const Gazetteer& gazetteer)
{
    return Generator(options, gazetteer).run();
}

}  // namespace daruvel
