#pragma once

#include "state/station_store.hpp"

#include <QObject>
#include <QString>

namespace daruvel {

// One line about the store for the screens still being built: loading, the error, or how
// many stations are shown around which place.
class StoreSummary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit StoreSummary(StationStore& store, QObject* parent = nullptr);

    QString text() const;

signals:
    void textChanged();

private:
    StationStore& store_;
};

}  // namespace daruvel
