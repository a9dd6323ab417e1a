/*
 * Replaces a list's rows without a reset: the new rows are assigned between the begin and end
 * calls for the tail, then the kept rows that differ are reported.
 */
#include "ui/shared/in_place_list_model.hpp"

namespace daruvel {

void InPlaceListModel::replaceRows(int newCount, int firstChanged, int lastChanged,
                                   const std::function<void()>& assign)
{
    const int oldCount = rowCount();
    if (newCount < oldCount) {
        // Going from 5 rows to 3 removes rows 3 to 4.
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
    // Sent last, once the model holds the new rows, because views may read them at once.
    if (firstChanged <= lastChanged) emit dataChanged(index(firstChanged), index(lastChanged));
}

}  // namespace daruvel
