/*
 * Swaps a list's rows while telling views of the changed count at the end and then of the kept
 * rows that differ.
 */
#include "ui/shared/in_place_list_model.hpp"

#include <utility>

namespace daruvel {

void InPlaceListModel::addChanged(std::vector<ChangedRows>& changed, int row, QVector<int> roles)
{
    // Rows 3 and 4 with the same roles share one entry; row 6 after them starts another.
    if (!changed.empty() && changed.back().last == row - 1 && changed.back().roles == roles)
        changed.back().last = row;
    else
        changed.push_back({row, row, std::move(roles)});
}

void InPlaceListModel::replaceRows(int newCount, const std::vector<ChangedRows>& changed,
                                   const std::function<void()>& assign)
{
    const int oldCount = rowCount();
    if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        assign();
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows({}, oldCount, newCount - 1);
        assign();
        endInsertRows();
    } else {
        assign();
    }
    // Sent once the new rows are in place, so views that read back get the new values.
    for (const ChangedRows& rows : changed)
        emit dataChanged(index(rows.first), index(rows.last), rows.roles);
}

}  // namespace daruvel
