#pragma once

#include "ranking/price_stats.hpp"
#include "ui/detail/detail_rows.hpp"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace daruvel {

// What a station's detail measures the station by: where it stands, the stations its price is
// compared with and what filling up there costs with the way there. The search's by default;
// a screen that ranks stations its own way (a trip, along its road) gives its own, so that its
// detail says what its rows say.
struct StationFigures {
    QString placeText{};                // the badge under the address: "5,6 km", "à 80 km du départ"
    std::optional<PriceStats> stats{};  // the gap to their average and the saving against it
    std::optional<double> realCost{};   // the tank and the way there, in euros
    QString realCostLabel{};            // "Coût réel (avec aller-retour)"
    std::vector<CostRow> wayRows{};     // what the way there adds, in rows of its own

    friend bool operator==(const StationFigures&, const StationFigures&) = default;
};

// A screen's own figures for the details it opens, read afresh on every change it announces.
// Main thread only.
class StationFiguresSource : public QObject {
    Q_OBJECT

public:
    using Read = std::function<std::optional<StationFigures>(std::int64_t stationId)>;

    explicit StationFiguresSource(Read read, QObject* parent = nullptr)
        : QObject(parent), read_(std::move(read))
    {
    }

    // Those of that station; none once the screen no longer ranks it.
    std::optional<StationFigures> figures(std::int64_t stationId) const { return read_(stationId); }

signals:
    // The screen ranked its stations again.
    void changed();

private:
    Read read_;
};

}  // namespace daruvel
