#pragma once

#include "ui/list/station_row.hpp"

#include <QAbstractListModel>
#include <vector>

namespace daruvel {

// Station rows for a QML list, one role per field of StationRow. Replacing rows that keep the
// same stations in the same order updates them in place, so the list keeps its scroll.
class StationRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        stationIdRole = Qt::UserRole + 1,
        hasRankRole,
        rankRole,
        rankColorRole,
        addressRole,
        cityLineRole,
        distanceTextRole,
        is24hRole,
        isHighwayRole,
        ageTextRole,
        hasPriceRole,
        priceTextRole,
        priceColorRole,
        deltaTextRole,
        deltaColorRole,
        shortageRole,
        realCostTextRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<StationRow>& rows() const { return rows_; }
    void setRows(std::vector<StationRow> rows);

private:
    std::vector<StationRow> rows_;
};

}  // namespace daruvel
