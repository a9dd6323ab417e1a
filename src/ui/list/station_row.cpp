/*
 * Turns one station into the finished texts and colours that a list row draws, for one fuel. What
 * needs no price is filled first; a station without a price for that fuel then leaves early with a
 * dash, so its shortage flag, real cost and gap to the average keep their defaults. Nothing is
 * kept between calls: the clock, the stats, the rank and the distance come from the caller.
 */
#include "ui/list/station_row.hpp"

#include "model/french_format.hpp"
#include "ui/shared/to_qstring.hpp"
#include "ui/style/palette.hpp"
#include "ui/style/price_color.hpp"

namespace daruvel {

namespace {

constexpr int accentedRanks = 3;

// Scales the colour's own alpha instead of replacing it: a colour already at 0.5, asked for 0.2,
// ends at 0.1.
QColor withOpacity(QRgb rgba, double opacity)
{
    QColor color = QColor::fromRgba(rgba);
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

}  // namespace

StationRow StationRow::make(const Station& station, FuelType fuel,
                            const std::optional<PriceStats>& stats, double distanceKm,
                            std::optional<int> rank, Timestamp now, std::optional<double> realCost)
{
    StationRow row;
    row.stationId = station.id;
    row.rank = rank;
    if (rank)
        row.rankColor = *rank <= accentedRanks ? withOpacity(palette::accent, 0.2)
                                               : withOpacity(palette::secondary, 0.12);
    row.title = toQString(station.title().value_or(std::string()));
    row.address = toQString(capitalizeWords(station.address));
    row.cityLine = toQString(station.cityLine());
    row.distanceText = toQString(formatDistance(distanceKm));
    row.is24h = station.is24h;
    row.isHighway = station.isHighway;

    const auto& fuelPrice = station.prices[fuel];
    row.ageText =
        toQString(formatRelativeDate(fuelPrice ? fuelPrice->updatedAt : std::nullopt, now));
    if (!fuelPrice) {
        row.priceText = QStringLiteral("—");
        row.priceColor = QColor::fromRgba(palette::tertiary);
        return row;
    }
    row.hasPrice = true;
    row.shortage = station.temporaryShortages.contains(fuel);
    if (realCost)
        row.realCostText = QStringLiteral("Coût réel : ") + toQString(formatEuros(*realCost));
    row.priceText = toQString(formatPrice(fuelPrice->price));
    row.priceColor = daruvel::priceColor(fuelPrice->price, stats);
    // The sign follows the price: 1.75 against an average of 1.80 passes -0.05 and is green. A
    // price equal to the average is green too.
    if (stats) {
        row.deltaText = toQString(formatCentsDelta(fuelPrice->price - stats->average));
        row.deltaColor =
            QColor::fromRgba(fuelPrice->price <= stats->average ? palette::green : palette::red);
    }
    return row;
}

QString StationRow::accessibleName() const
{
    const QString separator = QStringLiteral(", ");
    return (title.isEmpty() ? QString() : title + separator) + address + separator + priceText;
}

}  // namespace daruvel
