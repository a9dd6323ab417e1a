#include "ui/map/marker_list_model.hpp"

#include "model/french_format.hpp"

#include <QGeoCoordinate>
#include <algorithm>

namespace daruvel {

void MarkerListModel::setMarkers(const std::vector<PriceMarker>& markers)
{
    std::vector<Row> rows;
    rows.reserve(markers.size());
    for (const PriceMarker& marker : markers) {
        const Station& station = *marker.station;
        rows.push_back({.stationId = station.id,
                        .latitude = station.latitude,
                        .longitude = station.longitude,
                        .priceText = QString::fromStdString(formatPriceNumber(marker.price)),
                        .color = marker.color,
                        .isBest = marker.isBest,
                        .isSelected = marker.isSelected,
                        .title = QString::fromStdString(capitalizeWords(station.address)),
                        .stackOrder = marker.stackOrder});
    }
    const bool sameStations = std::ranges::equal(rows, rows_, {}, &Row::stationId, &Row::stationId);
    if (!sameStations) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    if (rows == rows_) return;
    rows_ = std::move(rows);
    emit dataChanged(index(0), index(rowCount() - 1));
}

int MarkerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MarkerListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case stationIdRole:
            return row.stationId;
        case coordinateRole:
            return QVariant::fromValue(QGeoCoordinate(row.latitude, row.longitude));
        case priceTextRole:
            return row.priceText;
        case colorRole:
            return row.color;
        case isBestRole:
            return row.isBest;
        case isSelectedRole:
            return row.isSelected;
        case titleRole:
            return row.title;
        case stackOrderRole:
            return row.stackOrder;
        default:
            return {};
    }
}

QHash<int, QByteArray> MarkerListModel::roleNames() const
{
    return {{stationIdRole, "stationId"}, {coordinateRole, "coordinate"},
            {priceTextRole, "priceText"}, {colorRole, "color"},
            {isBestRole, "isBest"},       {isSelectedRole, "isSelected"},
            {titleRole, "title"},         {stackOrderRole, "stackOrder"}};
}

}  // namespace daruvel
