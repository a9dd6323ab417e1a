#pragma once

#include "ui/map/marker_clusters.hpp"
#include "ui/map/price_markers.hpp"

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <vector>

namespace daruvel {

// The map's markers as rows for QML: where, what price text, which colour, crown, selection;
// a cluster's row is its cheapest station's, with the number of stations it gathers and the
// area they cover.
class MarkerListModel : public QAbstractListModel {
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

    struct Row {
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

        friend bool operator==(const Row&, const Row&) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // One row a group. Keeps the delegates when the same stations come back in the same order,
    // so a change of selection animates instead of redrawing every marker.
    void setMarkers(const std::vector<PriceMarker>& markers,
                    const std::vector<MarkerGroup>& groups);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Row>& rows() const { return rows_; }
    // The row whose marker is that station's.
    const Row* row(qint64 stationId) const;

private:
    std::vector<Row> rows_;
};

}  // namespace daruvel
