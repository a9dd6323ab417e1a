/*
 * Turns one station's recorded prices of one fuel into the numbers and texts of a chart.
 * Construction, a change of fuel, a store load and setDays all end in read(), which numbers the
 * request and hands a job to the archive. The answer replaces history_ and emits changed, after
 * which the day and price getters format whatever history_ holds, or return empty values without
 * one.
 */
#include "ui/detail/price_history_model.hpp"

#include "model/french_format.hpp"

#include <algorithm>
#include <iterator>

namespace daruvel {

namespace {

// Pads both numbers to two digits: 5 March gives "05/03".
QString dayText(std::chrono::year_month_day day)
{
    return QStringLiteral("%1/%2")
        .arg(static_cast<unsigned>(day.day()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(day.month()), 2, 10, QLatin1Char('0'));
}

}  // namespace

PriceHistoryModel::PriceHistoryModel(std::int64_t stationId, StationStore& store,
                                     StationArchive* archive, StationStore::Now now,
                                     QObject* parent)
    : QObject(parent),
      stationId_(stationId),
      store_(store),
      archive_(archive),
      now_(std::move(now)),
      fuel_(store.filters().fuel)
{
    connect(&store_, &StationStore::filtersChanged, this, [this] {
        // filtersChanged also fires for other filters; only a new fuel is worth another read.
        if (store_.filters().fuel == fuel_) return;
        fuel_ = store_.filters().fuel;
        read();
    });
    // A load stores new prices: today's may have changed.
    connect(&store_, &StationStore::lastLoadedChanged, this, &PriceHistoryModel::read);
    read();
}

void PriceHistoryModel::setDays(int days)
{
    days_ = days == longPeriodDays ? longPeriodDays : shortPeriodDays;
    read();
}

void PriceHistoryModel::read()
{
    const std::uint64_t number = ++newestRead_;
    if (!archive_) {
        history_.reset();
        emit changed();
        return;
    }
    // The previous history_ stays readable until the answer arrives.
    loading_ = true;
    emit changed();
    const Timestamp now = now_();
    // The job runs off the main thread, so it captures copies of what it needs and not `this`.
    archive_->read(
        [id = stationId_, fuel = fuel_, now, from = now - std::chrono::days(days_)](
            StationDatabase& database) {
            std::vector<PricePoint> series;
            // The last price before the period goes first, so the series starts from the price
            // already in force.
            if (auto start = database.priceBefore(id, fuel, from)) series.push_back(*start);
            std::ranges::copy(database.priceSeries(id, fuel, from), std::back_inserter(series));
            return priceHistory(series, from, now);
        },
        this,
        [this, number](std::optional<PriceHistory> history) {
            // Switching from 30 to 90 days before the first answer makes reads 1 and 2: answer 1
            // is dropped here and loading_ stays true until answer 2.
            if (number != newestRead_) return;
            history_ = std::move(history);
            loading_ = false;
            emit changed();
        });
}

QVariantList PriceHistoryModel::prices() const
{
    QVariantList prices;
    if (!history_) return prices;
    for (const DailyPrice& day : history_->days) prices.append(day.price);
    return prices;
}

QString PriceHistoryModel::firstDayText() const
{
    return history_ ? dayText(history_->days.front().day) : QString();
}

QString PriceHistoryModel::middleDayText() const
{
    // With an even count this is the later of the two middle days: index 15 of 30.
    return history_ ? dayText(history_->days[history_->days.size() / 2].day) : QString();
}

QString PriceHistoryModel::lastDayText() const
{
    return history_ ? dayText(history_->days.back().day) : QString();
}

QString PriceHistoryModel::lowText() const
{
    return history_ ? QString::fromStdString(formatPrice(history_->low)) : QString();
}

QString PriceHistoryModel::highText() const
{
    return history_ ? QString::fromStdString(formatPrice(history_->high)) : QString();
}

QString PriceHistoryModel::badgeText() const
{
    if (!history_ || !history_->lowestForDays) return {};
    return QStringLiteral("Prix le plus bas depuis %1 jours").arg(*history_->lowestForDays);
}

QString PriceHistoryModel::emptyText() const
{
    return QStringLiteral("Pas encore d'historique pour ce carburant");
}

}  // namespace daruvel
