#pragma once

#include "model/fuel_type.hpp"
#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "ranking/price_stats.hpp"

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

namespace daruvel {

// What one station row shows, ready to draw: the rank circle, the address, city and caption
// lines, and the price column for one fuel against the stats of the stations on screen.
struct StationRow {
    std::int64_t stationId = 0;
    std::optional<int> rank;  // no circle when absent
    QColor rankColor;         // accent-tinted for the first three, grey after
    QString title;            // OpenStreetMap's brand and name; empty without them
    QString address;          // capitalised word by word
    QString cityLine;
    QString distanceText;
    bool is24h = false;
    bool isHighway = false;
    QString ageText;  // of the fuel's price; the unknown-date text without one
    bool hasPrice = false;
    QString priceText;  // "—" without a price
    QColor priceColor;
    QString deltaText;  // cents from the average; empty without stats or price
    QColor deltaColor;
    bool shortage = false;  // priced, yet the fuel is reported out of stock
    QString realCostText;   // "Coût réel : …" when given one; else empty

    friend bool operator==(const StationRow&, const StationRow&) = default;

    // What a screen reader says of the row: the title when there is one, the address, the price.
    QString accessibleName() const;

    // `realCost` is shown while the rows are sorted by it.
    static StationRow make(const Station& station, FuelType fuel,
                           const std::optional<PriceStats>& stats, double distanceKm,
                           std::optional<int> rank, Timestamp now,
                           std::optional<double> realCost = std::nullopt);
};

}  // namespace daruvel
