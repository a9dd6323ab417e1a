/*
 * Turns price markers and their clusters into the rows QML draws on the map. setMarkers builds a
 * full new list and hands it to setRows of the base model, which changedRoles serves by telling
 * what differs between an old and a new row of a marker. QML then reads values through data, by
 * the names from roleNames. A new role has to be added to the enum, changedRoles, data and
 * roleNames together, or QML misses the value or its updates.
 */
#include "ui/map/marker_list_model.hpp"

#include "model/french_format.hpp"

#include <QGeoCoordinate>

#include <algorithm>

namespace daruvel {

void MarkerListModel::setMarkers(const std::vector<PriceMarker>& markers,
                                 const std::vector<MarkerGroup>& groups)
{
    std::vector<MarkerRow> rows;
    rows.reserve(groups.size());
    for (const MarkerGroup& group : groups) {
        // Members come cheapest first, so the front one lends the cluster its id, place, price and
        // colour. A group must not be empty, and its indices must refer to this same list of
        // markers.
        const PriceMarker& marker = markers[group.members.front()];
        const Station& station = *marker.station;
        // The projection compares latitudes but the result holds indices: members 4, 1 and 7 at
        // 48.1, 48.3 and 47.9 give south 7 and north 1, looked up again below. A single marker is
        // both, so its area is a point.
        const auto [south, north] = std::ranges::minmax(
            group.members, {}, [&](std::size_t i) { return markers[i].station->latitude; });
        const auto [west, east] = std::ranges::minmax(
            group.members, {}, [&](std::size_t i) { return markers[i].station->longitude; });
        const auto memberCount = static_cast<int>(group.members.size());
        rows.push_back({.stationId = station.id,
                        .latitude = station.latitude,
                        .longitude = station.longitude,
                        .priceText = marker.price > 0
                                         ? QString::fromStdString(formatPriceNumber(marker.price))
                                         : QStringLiteral("—"),
                        .color = marker.color,
                        .isBest = marker.isBest,
                        .isSelected = marker.isSelected,
                        .title = memberCount > 1
                                     ? QStringLiteral("%1 stations").arg(memberCount)
                                     : QString::fromStdString(station.heading()),
                        .stackOrder = marker.stackOrder,
                        .memberCount = memberCount,
                        .south = markers[south].station->latitude,
                        .north = markers[north].station->latitude,
                        .west = markers[west].station->longitude,
                        .east = markers[east].station->longitude});
    }
    setRows(std::move(rows));
}

// Null when no row carries the id, which includes a station gathered into a cluster under a
// cheaper one. The pointer leads into the model's own rows, so don't keep it across a call of
// setMarkers.
const MarkerRow* MarkerListModel::row(qint64 stationId) const
{
    const auto found = std::ranges::find(rows(), stationId, &MarkerRow::stationId);
    return found == rows().end() ? nullptr : &*found;
}

// The bounds of the area have no role, so a row that differs only in them gives an empty list.
QVector<int> MarkerListModel::changedRoles(const MarkerRow& before, const MarkerRow& after) const
{
    QVector<int> roles;
    const auto compare = [&](bool differs, Role role) {
        if (differs) roles.append(role);
    };
    compare(before.stationId != after.stationId, stationIdRole);
    // Both numbers reach QML as one coordinate, so a change of either reports that single role.
    compare(before.latitude != after.latitude || before.longitude != after.longitude,
            coordinateRole);
    compare(before.priceText != after.priceText, priceTextRole);
    compare(before.color != after.color, colorRole);
    compare(before.isBest != after.isBest, isBestRole);
    compare(before.isSelected != after.isSelected, isSelectedRole);
    compare(before.title != after.title, titleRole);
    compare(before.stackOrder != after.stackOrder, stackOrderRole);
    compare(before.memberCount != after.memberCount, memberCountRole);
    return roles;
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
        case memberCountRole:
            return row.memberCount;
        default:
            return {};
    }
}

QHash<int, QByteArray> MarkerListModel::roleNames() const
{
    return {{stationIdRole, "stationId"},
            {coordinateRole, "coordinate"},
            {priceTextRole, "priceText"},
            {colorRole, "color"},
            {isBestRole, "isBest"},
            {isSelectedRole, "isSelected"},
            {titleRole, "title"},
            {stackOrderRole, "stackOrder"},
            {memberCountRole, "memberCount"}};
}

}  // namespace daruvel
