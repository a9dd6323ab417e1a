#include "ui/map/marker_list_model.hpp"

#include "model/french_format.hpp"

#include <QGeoCoordinate>

namespace daruvel {

void MarkerListModel::setMarkers(const std::vector<PriceMarker>& markers)
{
    std::vector<MarkerRow> rows;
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
    setRows(std::move(rows));
}

QVariant MarkerListModel::data(const QModelIndex& index, int role) const
{
    const MarkerRow* found = rowAt(index);
    if (!found) return {};
    const MarkerRow& row = *found;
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
