#pragma once

#include "alerts/alert_database.hpp"
#include "state/station_store.hpp"
#include "ui/alerts/alert_draft.hpp"
#include "ui/alerts/alert_row.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace daruvel {

// The price alerts the app and `daruvel-cli alerts` share: listed with their state, a new one
// made from a station's detail, a threshold edited, an alert removed. Without a data folder
// there are none and none can be made. Main thread only.
class AlertsScreenModel : public QObject {
    Q_OBJECT
    // Alerts can be kept: the app has its local database.
    Q_PROPERTY(bool available READ available CONSTANT)
    // Each an AlertRow, by number.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY changed)
    // Why the alerts could not be read or changed; empty when they could.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    // Opens the local database in `dataDirectory`; none keeps no alerts.
    AlertsScreenModel(const std::optional<std::filesystem::path>& dataDirectory,
                      const StationStore& store,
                      StationStore::Now now = StationStore::systemNow, QObject* parent = nullptr);

    bool available() const { return database_ != nullptr; }
    QVariantList rows() const;
    bool showsEmptyState() const { return available() && alerts_.empty(); }
    QString error() const { return error_; }
    const std::vector<Alert>& alerts() const { return alerts_; }
    // The damaged database file that opening the alerts moved aside, if it did.
    std::optional<SetAsideDatabase> setAside() const
    {
        return database_ ? database_->setAside() : std::nullopt;
    }

    // Reads the alerts again, e.g. after a check by the timer.
    Q_INVOKABLE void reload();
    // The form of a new alert at that station (a Station) for the chosen fuel; null when
    // alerts cannot be kept.
    Q_INVOKABLE daruvel::AlertDraft* draftFor(const QVariant& station);
    // The form of that row's new threshold; null for a row without one.
    Q_INVOKABLE daruvel::AlertDraft* thresholdDraft(int row);
    Q_INVOKABLE void remove(int row);

signals:
    void changed();

private:
    // Runs a change of the database, then reads the alerts again; its failure, in French,
    // after `failing`.
    template <class Change>
    std::optional<QString> change(Change&& apply, const QString& failing);
    AlertDraft::Save saveNew();

    // Reads the alerts and the stations they watch.
    void readAlerts();

    std::optional<std::filesystem::path> dataDirectory_;
    std::unique_ptr<AlertDatabase> database_;
    const StationStore& store_;
    StationStore::Now now_;
    std::vector<Alert> alerts_;
    std::vector<Station> watched_;  // as the local database knows them, to name them
    QString error_;
};

}  // namespace daruvel
