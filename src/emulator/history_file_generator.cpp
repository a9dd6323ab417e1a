/*
 * Streams a made-up history file, station by station, from one seeded random source. Each station
 * draws a town, then its position, hours, services and prices in the order they are written. Since
 * every draw advances the same source, adding, removing or reordering one changes all that follows
 * for a given seed. Nothing but the count of stations per postal code is kept from one station to
 * the next.
 */
#include "emulator/history_file_generator.hpp"

#include "emulator/random_source.hpp"

#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <sstream>

namespace daruvel {
namespace {

struct FuelSeries {
    const char* name;  // as the files spell it
    int id;
    // In euros; each station starts within 0.08 of it.
    double basePrice;
    double presence;  // share of stations that sell it
};

constexpr std::array<FuelSeries, 6> fuels{{
    {"Gazole", 1, 1.72, 1.0},
    {"SP95", 2, 1.86, 0.4},
    {"E85", 3, 0.86, 0.2},
    {"GPLc", 4, 0.99, 0.15},
    {"E10", 5, 1.80, 0.9},
    {"SP98", 6, 1.93, 0.8},
}};

constexpr std::array<const char*, 6> serviceNames{
    "Toilettes publiques", "Boutique alimentaire", "Station de gonflage",
    "Lavage automatique",  "Vente de gaz domestique (Butane, Propane)", "Automate CB 24/24"};

constexpr std::array<const char*, 7> dayNames{"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                              "Vendredi", "Samedi", "Dimanche"};

// XML text in ISO-8859-1: Latin-1 characters as their byte, the rest (œ) as references.
std::string latin1Text(std::string_view utf8)
{
    // Works on code points rather than UTF-8 bytes, so that é (U+00E9) becomes the single byte E9,
    // while œ (U+0153) has no Latin-1 byte and becomes "&#339;". Characters with a meaning in XML
    // are escaped before the byte case, which would otherwise let them through.
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::string out;
    // moveIndex32 steps over both halves of a surrogate pair, so a character outside the basic
    // plane gives one reference, not two.
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (c < 0x100) {
            out += static_cast<char>(c);
        } else {
            out += "&#" + std::to_string(c) + ';';
        }
    }
    return out;
}

// The minute is already local time and is printed without any zone conversion: 13 May 2024 at
// minute 450 gives "2024-05-13T07:30:00", or a space for the "T" in the older form.
std::string localTime(std::chrono::sys_days day, int minuteOfDay, bool thousandths)
{
    const std::chrono::year_month_day date{day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u%c%02d:%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), thousandths ? ' ' : 'T', minuteOfDay / 60,
                  minuteOfDay % 60, 0);
    return text;
}

std::string priceValue(double euros, bool thousandths)
{
    char text[16];
    if (thousandths) {
        // Adding 0.5 rounds to the nearest thousandth, as the cast alone would cut 1578.9999 down
        // to 1578.
        std::snprintf(text, sizeof text, "%d", static_cast<int>(euros * 1000 + 0.5));
    } else {
        std::snprintf(text, sizeof text, "%.3f", euros);
    }
    return text;
}

void writeStation(std::ostream& out, std::int64_t id, const Town& town, RandomSource& random,
                  const HistoryFileOptions& options)
{
    // Up to 0.05 degrees each way, about 5.5 km in latitude, spreads stations that share a town.
    const double latitude = town.latitude + random.uniform(-0.05, 0.05);
    const double longitude = town.longitude + random.uniform(-0.05, 0.05);
    const bool highway = random.chance(0.05);
    // The cast drops what is left after scaling: 48.856614 is written as 4885661.
    out << "  <pdv id=\"" << id << "\" latitude=\"" << static_cast<long>(latitude * 100000)
        << "\" longitude=\"" << static_cast<long>(longitude * 100000) << "\" cp=\""
        << town.postalCodes.front() << "\" pop=\"" << (highway ? 'A' : 'R') << "\">\n";
    out << "    <adresse>" << random.between(1, 120) << " route de "
        << latin1Text(town.name) << "</adresse>\n";
    out << "    <ville>" << latin1Text(town.name) << "</ville>\n";

    const bool automate = random.chance(0.4);
    out << "    <horaires automate-24-24=\"" << (automate ? "1" : "") << "\">\n";
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // The draw happens on Sunday alone, because && stops at the first false operand; swapping
        // the two would consume a number every day and change the rest of the file.
        const bool closed = weekday == 7 && random.chance(0.3);
        out << "      <jour id=\"" << weekday << "\" nom=\"" << dayNames[weekday - 1]
            << "\" ferme=\"" << (closed ? "1" : "") << "\">";
        if (!closed) out << "<horaire ouverture=\"07.00\" fermeture=\"20.30\"/>";
        out << "</jour>\n";
    }
    out << "    </horaires>\n    <services>\n";
    for (const char* service : serviceNames)
        if (random.chance(0.5)) out << "      <service>" << latin1Text(service) << "</service>\n";
    out << "    </services>\n";

    for (const FuelSeries& fuel : fuels) {
        // A fuel the station does not sell leaves no prix element at all.
        if (!random.chance(fuel.presence)) continue;
        double price = fuel.basePrice + random.uniform(-0.08, 0.08);
        // The price is a random walk carried from day to day, each change moving it by at most
        // 0.03. The first day is always written, so a fuel on sale has at least one price whenever
        // the file covers a day; a year gives roughly 180.
        for (int day = 0; day < options.days; ++day) {
            // About one change every other day, in opening hours.
            if (day > 0 && !random.chance(0.5)) continue;
            // The floor keeps a long downward walk from reaching zero or below.
            price = std::max(0.5, price + random.uniform(-0.03, 0.03));
            const int minute = static_cast<int>(random.between(6 * 60, 21 * 60));
            out << "    <prix nom=\"" << fuel.name << "\" id=\"" << fuel.id << "\" maj=\""
                << localTime(options.firstDay + std::chrono::days(day), minute, options.thousandths)
                << "\" valeur=\"" << priceValue(price, options.thousandths) << "\"/>\n";
        }
    }
    out << "  </pdv>\n";
}

}  // namespace

void writeHistoryFile(const HistoryFileOptions& options, std::ostream& out,
                      const Gazetteer& gazetteer)
{
    RandomSource random(options.seed);
    const auto& towns = gazetteer.towns();
    std::map<std::string, int> perPostalCode;
    out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n<pdv_liste>\n";
    for (std::int64_t i = 0; i < options.stations; ++i) {
        const Town& town = towns[static_cast<std::size_t>(
            random.between(0, static_cast<std::int64_t>(towns.size()) - 1))];
        // Skipped without a replacement, so the file can hold fewer stations than asked for.
        if (town.postalCodes.empty()) continue;
        // Ids as the ministry makes them: the postal code, then a number in it.
        const std::string& postalCode = town.postalCodes.front();
        // The same town can be drawn again, so a counter per postal code tells its stations apart:
        // the first two at 75001 get 75001001 and 75001002. A leading zero is lost in the number,
        // 01000 giving 1000001.
        const std::int64_t id =
            std::stoll(postalCode) * 1000 + ++perPostalCode[postalCode];
        writeStation(out, id, town, random, options);
    }
    out << "</pdv_liste>\n";
}

std::string generateHistoryFile(const HistoryFileOptions& options, const Gazetteer& gazetteer)
{
    // Holds the whole file in memory, unlike writeHistoryFile on a stream that goes to disk.
    std::ostringstream out;
    writeHistoryFile(options, out, gazetteer);
    return std::move(out).str();
}

}  // namespace daruvel
