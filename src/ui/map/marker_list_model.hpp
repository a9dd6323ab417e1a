#pragma once

#include "ui/map/price_markers.hpp"
#include "ui/shared/station_rows_model.hpp"

#include <QColor>
#include <QString>
#include <vector>

namespace daruvel {

// One marker on the map: where, what price text, which colour, crown, selection.
struct MarkerRow {
    qint64 stationId = 0;
    double latitude = 0;
    double longitude = 0;
    QString priceText;
    QColor color;
    bool isBest = false;
    bool isSelected = false;
    QString title;  // for accessibility; the map shows no titles
    int stackOrder = 0;

    friend bool operator==(const MarkerRow&, const MarkerRow&) = default;
};

// The map's markers as rows for QML.
class MarkerListModel : public StationRowsModel<MarkerRow> {
    Q_OBJECT

public:
    enum Role {
        stationIdRole = Qt::UserRole + 1,
        coordinateRole,
        priceTextRole,
        colorRole,
        isBestRole,
        isSelectedRole,
        titleRole,
        stackOrderRole,
    };

    using StationRowsModel::StationRowsModel;

    // A change of selection alone updates the markers in place, so it animates.
    void setMarkers(const std::vector<PriceMarker>& markers);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

}  // namespace daruvel
