/*
 * Turns a price history into a table or a JSON document, and import counters into French
 * sentences. The functions return text and print nothing, so the caller picks the stream. The
 * table formats its instants through one Paris calendar made once and passed down, while the JSON
 * keeps raw prices beside their display texts.
 */
#include "cli/history_output.hpp"

#include "cli/display_width.hpp"
#include "cli/terminal_text.hpp"
#include "model/french_format.hpp"
#include "model/internet_date_time.hpp"
#include "model/paris_calendar.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace daruvel::cli {

namespace {

// Sets the calendar to the instant, in milliseconds since 1970 as ICU counts, then reads the
// fields back. The call changes the calendar, so one calendar serves one caller at a time.
std::string parisDateTime(icu::Calendar& calendar, Timestamp instant)
{
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(static_cast<UDate>(
                         std::chrono::duration_cast<std::chrono::milliseconds>(
                             instant.time_since_epoch())
                             .count()),
                     status);
    const auto field = [&](UCalendarDateFields which) { return calendar.get(which, status); };
    char text[32];
    // ICU months start at 0, so January needs the + 1 to print as 01.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", field(UCAL_DATE),
                  field(UCAL_MONTH) + 1, field(UCAL_YEAR), field(UCAL_HOUR_OF_DAY),
                  field(UCAL_MINUTE));
    return text;
}

// French keeps the singular for 0 and 1: 0 gives "0 station", 2 gives "2 stations".
std::string count(std::size_t value, std::string_view one, std::string_view many)
{
    return formatDecimal(static_cast<double>(value), 0) + ' ' +
           std::string(value > 1 ? many : one);
}

// Feed text goes through terminalSafe before it reaches the terminal; without a station record the
// identifier stands alone, as in "station 44000001".
std::string stationLine(const PriceHistoryReport& report)
{
    if (!report.station) return "station " + std::to_string(report.stationId);
    return terminalSafe(capitalizeWords(report.station->address) + ", " +
                        report.station->cityLine());
}

}  // namespace

std::string toHistoryTable(const PriceHistoryReport& report)
{
    std::string text = std::string(label(report.fuel)) + " · " + stationLine(report) + " · " +
                       count(static_cast<std::size_t>(report.days), "dernier jour",
                             "derniers jours") +
                       '\n';
    // Leaving here also keeps the dereferences of `low` and `high` below valid, since an empty
    // range has neither.
    if (report.points.empty()) return text + "Aucun prix enregistré sur cette période.\n";
    const auto [low, high] = std::minmax_element(
        report.points.begin(), report.points.end(),
        [](const PricePoint& a, const PricePoint& b) { return a.price < b.price; });
    text += "Min " + formatPrice(low->price) + " · Max " + formatPrice(high->price) + "\n\n";

    const auto calendar = makeParisCalendar();
    const std::string dateTitle = "Date";
    const std::size_t dateWidth = displayWidth("00/00/0000 00:00");
    // The date column is 16 wide, so "Date" gets 12 spaces to bring the next title above the
    // prices.
    text += dateTitle + std::string(dateWidth - displayWidth(dateTitle), ' ') + "  Prix     Écart\n";
    for (std::size_t i = 0; i < report.points.size(); ++i) {
        const PricePoint& point = report.points[i];
        text += parisDateTime(*calendar, point.at) + "  " + formatPrice(point.price);
        // The first row has nothing before it, so its change is left out. A price of 1.759
        // followed by 1.739 passes -0.020 here.
        if (i > 0) text += "  " + formatCentsDelta(point.price - report.points[i - 1].price);
        text += '\n';
    }
    return text;
}

std::string toHistoryJson(const PriceHistoryReport& report)
{
    using json = nlohmann::ordered_json;
    // Stays null when only prices are known; the key is present either way.
    json station = nullptr;
    if (report.station) {
        station = {{"id", report.station->id},
                   {"address", report.station->address},
                   {"cityLine", report.station->cityLine()}};
    }
    // Made an array up front, so a period without prices gives [] and not null.
    json points = json::array();
    for (const PricePoint& point : report.points) {
        points.push_back({{"at", formatInternetDateTime(point.at)},
                          {"price", point.price},
                          {"priceText", formatPrice(point.price)}});
    }
    return json{{"stationId", report.stationId},
                {"station", station},
                {"fuel", rawValue(report.fuel)},
                {"days", report.days},
                {"from", formatInternetDateTime(report.from)},
                {"points", points}}
               .dump(2) +
           '\n';
}

std::string importProgressText(const ImportProgress& progress)
{
    std::string text = "Import : ";
    if (progress.totalBytes > 0) {
        // Whole percent, rounded down: 425 of 1000 bytes gives 42. A total of 0 leaves the
        // percentage out, which avoids a division by zero.
        text += std::to_string(progress.bytesRead * 100 / progress.totalBytes) + " % · ";
    }
    return text + count(progress.stations, "station", "stations");
}

std::string importSummaryText(const ImportProgress& progress)
{
    std::string text = "Import terminé : " + count(progress.stations, "station lue", "stations lues") +
                       ", " + count(progress.pricesAdded, "prix ajouté", "prix ajoutés");
    // Unreadable prices and stations are told as one number: 3 and 2 give 5.
    const std::size_t skipped = progress.skippedPrices + progress.skippedStations;
    if (skipped > 0) {
        text += ", " + count(skipped, "enregistrement illisible ignoré",
                             "enregistrements illisibles ignorés");
    }
    if (progress.outOfBandPrices > 0)
        text += ", " + count(progress.outOfBandPrices, "prix hors bornes ignoré",
                             "prix hors bornes ignorés");
    if (progress.outOfRangePositions > 0)
        text += ", " + count(progress.outOfRangePositions, "position hors bornes ignorée",
                             "positions hors bornes ignorées");
    return text + ".\n";
}

std::string importedBeforeErrorText(const ImportProgress& progress)
{
    return count(progress.stations, "station", "stations") + ", " +
           count(progress.pricesAdded, "prix importé", "prix importés") + " avant l'erreur.\n";
}

}  // namespace daruvel::cli
