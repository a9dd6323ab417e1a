#pragma once

#include <QAbstractListModel>
#include <functional>

namespace daruvel {

// A list model that never resets: new rows take the places of the old ones, so views keep
// their delegates, and only a difference in count makes or drops any (at the end). Making a
// delegate costs far more than updating one.
class InPlaceListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // `assign` puts `newCount` rows in place of the current ones; the rows from `firstChanged`
    // to `lastChanged` among those kept are reported changed (none when first > last).
    void replaceRows(int newCount, int firstChanged, int lastChanged,
                     const std::function<void()>& assign);
};

}  // namespace daruvel
