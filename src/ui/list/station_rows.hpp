#pragma once

#include "ui/list/station_row.hpp"
#include "ui/shared/station_rows_model.hpp"

namespace daruvel {

// Station rows for a QML list, one role per field of StationRow.
class StationRows : public StationRowsModel<StationRow> {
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

    using StationRowsModel::setRows;
    using StationRowsModel::StationRowsModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

}  // namespace daruvel
