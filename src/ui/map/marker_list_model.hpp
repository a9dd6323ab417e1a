#pragma once

#include "ui/map/price_markers.hpp"

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <vector>

namespace daruvel {

// The map's markers as rows for QML: where, what price text, which colour, crown, selection.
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

        friend bool operator==(const Row&, const Row&) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // Keeps the delegates when the same stations come back in the same order, so a change of
    // selection animates instead of redrawing every marker.
    void setMarkers(const std::vector<PriceMarker>& markers);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

}  // namespace daruvel
