#pragma once

#include "state/station_archive.hpp"
#include "state/station_store.hpp"
#include "storage/price_history.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>

namespace daruvel {

// The detail's "Historique": a station's recorded prices of the chosen fuel over the last
// 30 or 90 days, read from the local database off the main thread, as one price a day for
// the chart (its days and prices on its axes), its low and high, and a badge when today's price
// is the lowest for a week or more; fewer than two prices make no chart. Follows the chosen
// fuel. Main thread only.
class PriceHistoryModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int days READ days WRITE setDays NOTIFY changed)  // 30 or 90
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY changed)
    // One price a day in euros, oldest first, for the chart.
    Q_PROPERTY(QVariantList prices READ prices NOTIFY changed)
    Q_PROPERTY(QString firstDayText READ firstDayText NOTIFY changed)  // "16/11"
    Q_PROPERTY(QString middleDayText READ middleDayText NOTIFY changed)
    Q_PROPERTY(QString lastDayText READ lastDayText NOTIFY changed)
    // The chart's vertical range, euros: its bottom and top are the low and the high.
    Q_PROPERTY(double low READ low NOTIFY changed)
    Q_PROPERTY(double high READ high NOTIFY changed)
    Q_PROPERTY(QString lowText READ lowText NOTIFY changed)    // "1,739 €"
    Q_PROPERTY(QString highText READ highText NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)  // empty: no badge
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    static constexpr int shortPeriodDays = 30;
    static constexpr int longPeriodDays = 90;

    // Without an archive nothing is recorded, so there is no history to show.
    PriceHistoryModel(std::int64_t stationId, StationStore& store, StationArchive* archive,
                      StationStore::Now now = StationStore::systemNow, QObject* parent = nullptr);

    int days() const { return days_; }
    // Anything but 90 is read as 30.
    void setDays(int days);
    bool loading() const { return loading_; }
    bool hasHistory() const { return history_.has_value(); }
    const std::optional<PriceHistory>& history() const { return history_; }
    QVariantList prices() const;
    QString firstDayText() const;
    QString middleDayText() const;
    QString lastDayText() const;
    double low() const { return history_ ? history_->low : 0; }
    double high() const { return history_ ? history_->high : 0; }
    QString lowText() const;
    QString highText() const;
    QString badgeText() const;
    QString emptyText() const;

signals:
    void changed();

private:
    void read();

    std::int64_t stationId_;
    StationStore& store_;
    StationArchive* archive_;
    StationStore::Now now_;
    FuelType fuel_;
    int days_ = shortPeriodDays;
    bool loading_ = false;
    std::optional<PriceHistory> history_;
    std::uint64_t newestRead_ = 0;  // only the newest read may apply
};

}  // namespace daruvel
