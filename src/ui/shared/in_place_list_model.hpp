#pragma once

#include <QAbstractListModel>
#include <QVector>
#include <functional>
#include <vector>

namespace daruvel {

// A list model that never resets: new rows take the places of the old ones, so views keep
// their delegates, and only a difference in count makes or drops any (at the end). Making a
// delegate costs far more than updating one, and updating one costs by the roles it is told
// changed: each rebinds what reads them.
class InPlaceListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Kept rows that changed when new rows took their places: first to last, in these roles
    // (every role when empty).
    struct ChangedRows {
        int first = 0;
        int last = 0;
        QVector<int> roles;
    };

    // Adds `row`, changed in `roles`, to `changed`, which lists rows in increasing order: into
    // its last entry when that ends just before it with the same roles.
    static void addChanged(std::vector<ChangedRows>& changed, int row, QVector<int> roles);

    // `assign` puts `newCount` rows in place of the current ones; `changed` lists those among
    // the kept ones that are reported changed.
    void replaceRows(int newCount, const std::vector<ChangedRows>& changed,
                     const std::function<void()>& assign);
};

}  // namespace daruvel
