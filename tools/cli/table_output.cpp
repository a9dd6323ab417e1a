/*
 * Renders a report as text: a summary first, then one line per station under a header. `cellsOf`
 * turns each row into a fixed array of strings, one for each entry of `columns`, and `toTable`
 * measures those strings to decide which columns appear and how wide they are. Cells are padded as
 * plain text and coloured last. Station, place and trip texts pass through `terminalSafe` before
 * they are measured or printed.
 */
#include "cli/table_output.hpp"

#include "cli/ansi_color.hpp"
#include "cli/counted.hpp"
#include "cli/display_width.hpp"
#include "cli/terminal_text.hpp"
#include "model/french_format.hpp"
#include "ranking/price_color.hpp"
#include "route/route_texts.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace daruvel::cli {

namespace {

enum class Align { left, right };

struct Column {
    std::string_view title;
    Align align;
};

// The order here is shared with `cellsOf`, which fills its array by position, and with
// `priceColumn`. Moving or adding a column means changing them together, or values land under the
// wrong title.
constexpr std::array columns{
    Column{"#", Align::right},
    Column{"Prix", Align::right},
    Column{"Écart", Align::right},
    Column{"Distance", Align::right},
    Column{"Sur le trajet", Align::left},
    Column{"Détour", Align::right},
    Column{"Coût du détour", Align::right},
    Column{"Coût réel", Align::right},
    Column{"Mis à jour", Align::left},
    Column{"Enseigne", Align::left},
    Column{"Station", Align::left},
};

constexpr std::size_t priceColumn = 1;

using Cells = std::array<std::string, columns.size()>;

std::string stationText(const Station& station)
{
    // Feed text: whatever the portal holds reaches the terminal only as plain text.
    std::string text = terminalSafe(capitalizeWords(station.address) + ", " + station.cityLine());
    if (station.is24h) text += "  24/24";
    if (station.isHighway) text += "  Autoroute";
    return text;
}

Cells cellsOf(const ReportRow& row, Timestamp now)
{
    // Values that are missing become empty strings, which lets `toTable` drop a column nobody
    // fills. A missing price is a dash instead, so the price column is always there. The real cost
    // is shown only for rows on a route, even if the row holds one.
    const auto& onRoute = row.onRoute;
    return {row.rank ? std::to_string(*row.rank) : std::string(),
            row.price ? formatPrice(*row.price) : "—",
            row.deltaToAverage ? formatCentsDelta(*row.deltaToAverage) : std::string(),
            row.distanceKm ? formatDistance(*row.distanceKm) : std::string(),
            onRoute ? routePlaceText(onRoute->alongKm) : std::string(),
            onRoute ? detourText(onRoute->detourKm) : std::string(),
            onRoute ? detourCostText(onRoute->detourCost) : std::string(),
            onRoute && row.realCost ? formatEuros(*row.realCost) : std::string(),
            formatRelativeDate(row.updatedAt, now),
            terminalSafe(row.station->title().value_or(std::string())),
            stationText(*row.station)};
}

std::string padded(const std::string& text, std::size_t width, Align align)
{
    // The `min` keeps the unsigned subtraction from wrapping when the text is wider than the
    // column. With width 8 and a text 5 cells wide, 3 spaces are added; with a text of 9, none.
    const std::string padding(width - std::min(width, displayWidth(text)), ' ');
    return align == Align::right ? padding + text : text + padding;
}

std::string tripText(const Report::Trip& trip)
{
    return " · " + terminalSafe(trip.from) + " → " + terminalSafe(trip.to) + " (" +
           formatDecimal(trip.lengthKm, 0) + " km, " + tripDurationText(trip.duration) +
           ") · couloir de " + formatDecimal(trip.corridorKm, 1) +
           " km · tri : coût réel, détour compris";
}

std::string summary(const Report& report, ColorDepth color)
{
    std::string text(label(report.fuel));
    text += " · " + counted(report.rows.size(), "station", "stations");
    if (report.trip) text += tripText(*report.trip);
    if (report.search) {
        const std::string around = report.search->placeName
                                       ? terminalSafe(*report.search->placeName)
                                       : formatCoordinate(report.search->center);
        text += " · " + formatDecimal(report.search->radiusKm, 1) + " km autour de " + around +
                " · tri : " + std::string(label(report.search->sort));
    }
    text += '\n';
    // Printed on its own line when the trip carries a reason for a straight line.
    if (report.trip && report.trip->straightLineReason) {
        text += straightLineText(terminalSafe(*report.trip->straightLineReason)) + '\n';
    }
    // Without stats, the message depends on what was asked: a search suggests widening it, a trip
    // says no stop was found, and a lookup by id adds nothing.
    if (report.stats) {
        const auto price = [&](double value) {
            return painted(formatPrice(value), priceRgb(value, report.stats), color);
        };
        text += "Min " + price(report.stats->min) + " · Moyenne " + price(report.stats->average) +
                " · Max " + price(report.stats->max) + '\n';
    } else if (report.search) {
        text += "Aucune station ne correspond. Élargissez le rayon ou les filtres.\n";
    } else if (report.trip) {
        text += std::string(noRouteStopText) + '\n';
    }
    return text;
}

}  // namespace

std::string toTable(const Report& report, std::size_t rowLimit, ColorDepth color)
{
    // A limit of 0 means every row; a limit above the number of rows is cut down to it.
    const std::size_t rowCount =
        rowLimit == 0 ? report.rows.size() : std::min(rowLimit, report.rows.size());
    std::vector<Cells> rows;
    rows.reserve(rowCount);
    for (std::size_t i = 0; i < rowCount; ++i) rows.push_back(cellsOf(report.rows[i], report.now));

    // Columns empty on every row (the ranking figures of a lookup by id) are left out.
    std::vector<std::size_t> shown;
    std::array<std::size_t, columns.size()> widths{};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (const Cells& cells : rows) widths[c] = std::max(widths[c], displayWidth(cells[c]));
        // This test has to come before the title is counted in: titles are never empty, so
        // afterwards every column would seem to be in use.
        if (widths[c] > 0) shown.push_back(c);
        widths[c] = std::max(widths[c], displayWidth(columns[c].title));
    }

    // Colour goes on after padding, so that its escapes take no room in the widths.
    auto line = [&](const auto& cellText, std::optional<double> price) {
        // Shared by the header and the rows. The header passes no price, so its title stays
        // uncoloured.
        std::string text;
        for (std::size_t c : shown) {
            if (!text.empty()) text += "  ";
            // The last column is not padded, so lines carry no trailing spaces.
            std::string cell = c == shown.back()
                                   ? std::string(cellText(c))
                                   : padded(std::string(cellText(c)), widths[c], columns[c].align);
            if (c == priceColumn && price)
                cell = painted(cell, priceRgb(*price, report.stats), color);
            text += cell;
        }
        return text + '\n';
    };

    std::string table = summary(report, color);
    // With no rows `shown` is empty, and `line` must not run because it reads `shown.back()`.
    if (rows.empty()) return table;
    table += '\n' + line([](std::size_t c) { return columns[c].title; }, std::nullopt);
    for (std::size_t i = 0; i < rowCount; ++i) {
        table += line([&](std::size_t c) { return rows[i][c]; }, report.rows[i].price);
    }
    // Says how many rows the limit hid: 120 stations with a limit of 20 leave 100.
    if (rowCount < report.rows.size()) {
        table += "… " + counted(report.rows.size() - rowCount, "autre station", "autres stations") +
                 " (--limit 0 pour tout afficher)\n";
    }
    return table;
}

}  // namespace daruvel::cli
