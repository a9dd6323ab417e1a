#pragma once

#include "state/station_store.hpp"

#include <QAbstractListModel>

namespace daruvel {

// The rows of FuelChips: one per fuel in declared order, with its label and whether it is the
// chosen fuel of the store's filters. Choosing a row writes that fuel into the filters.
class FuelChipsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { labelRole = Qt::UserRole + 1, rawValueRole, selectedRole };

    explicit FuelChipsModel(StationStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Sets the store's fuel, even to the one already chosen.
    Q_INVOKABLE void choose(int row);

private:
    StationStore& store_;
};

}  // namespace daruvel
