#pragma once

#include "state/station_store.hpp"
#include "ui/list/station_rows.hpp"

#include <QGeoCoordinate>
#include <QObject>
#include <QString>
#include <QStringList>

namespace daruvel {

// The station list screen: the sort picker, the price spread and its full-tank footnote, the
// section header, the loading and error rows and the ranked rows, all derived from the store
// and narrowed by the screen's search field. The spread always describes every visible
// station; the header counts and the ranks number only the rows the query keeps.
// Main thread only.
class StationListScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT)
    Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY contentChanged)
    Q_PROPERTY(bool hasStats READ hasStats NOTIFY contentChanged)
    Q_PROPERTY(QString minText READ minText NOTIFY contentChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY contentChanged)
    Q_PROPERTY(QString maxText READ maxText NOTIFY contentChanged)
    // Markdown: the amount is in bold.
    Q_PROPERTY(QString spreadText READ spreadText NOTIFY contentChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY contentChanged)
    Q_PROPERTY(bool showsLoadingRow READ showsLoadingRow NOTIFY contentChanged)
    Q_PROPERTY(bool showsErrorRow READ showsErrorRow NOTIFY contentChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY contentChanged)
    Q_PROPERTY(QString filterSymbol READ filterSymbol NOTIFY contentChanged)
    Q_PROPERTY(daruvel::StationRows* rows READ rows CONSTANT)

public:
    explicit StationListScreenModel(StationStore& store, QObject* parent = nullptr);

    const QString& query() const { return query_; }
    void setQuery(const QString& query);
    QStringList sortLabels() const;
    int sortIndex() const;
    void setSortIndex(int index);

    bool hasStats() const { return stats().has_value(); }
    QString minText() const;
    QString averageText() const;
    QString maxText() const;
    QString spreadText() const;
    QString headerText() const;
    bool showsLoadingRow() const;
    bool showsErrorRow() const { return store_.hasErrorMessage(); }
    QString errorMessage() const { return store_.errorMessage().value_or(QString()); }
    QString filterSymbol() const;
    StationRows* rows() { return &rows_; }

    // "Réessayer" and pull to refresh: returns at once, the store loads in the background.
    Q_INVOKABLE void reload();
    // A place chosen in the place search sheet: a search around it with the current radius.
    Q_INVOKABLE void choosePlace(const QGeoCoordinate& coordinate, const QString& name);
    // Pushes that station's detail, as a tap on its row does.
    void showDetail(qint64 stationId) { emit detailRequested(stationId); }

signals:
    void queryChanged();
    void contentChanged();
    void detailRequested(qint64 stationId);

private:
    void refreshRows();
    const std::optional<PriceStats>& stats() const;

    StationStore& store_;
    QString query_;
    StationRows rows_;
};

}  // namespace daruvel
