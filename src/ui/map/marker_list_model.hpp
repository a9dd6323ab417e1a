#pragma once

#include "ui/map/marker_clusters.hpp"
#include "ui/map/price_markers.hpp"
#include "ui/shared/station_rows_model.hpp"

#include <QColor>
#include <QString>
#include <vector>

namespace daruvel {

// One marker on the map: where, what price text, which colour, crown, selection; a cluster's
// row is its cheapest station's, with the number of stations it gathers and the area they cover.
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
    int memberCount = 1;
    // The area the members cover, in degrees.
    double south = 0;
    double north = 0;
    double west = 0;
    double east = 0;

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
        memberCountRole,
    };

    using StationRowsModel::StationRowsModel;

    // One row a group. Rows are updated in place, so the map keeps its markers across a new
    // search instead of rebuilding them, and a change of selection animates.
    void setMarkers(const std::vector<PriceMarker>& markers,
                    const std::vector<MarkerGroup>& groups);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row whose marker is that station's.
    const MarkerRow* row(qint64 stationId) const;

protected:
    QVector<int> changedRoles(const MarkerRow& before, const MarkerRow& after) const override;
};

}  // namespace daruvel
