#pragma once

#include "settings/user_settings.hpp"

#include <QObject>
#include <QVariantList>
#include <cstdint>
#include <set>

namespace daruvel {

// The ids of the stations the user has starred, kept across launches under
// "favoriteStationIDs". One instance for the life of the app, used on the main thread.
class FavoritesStore : public QObject {
    Q_OBJECT
    // The ids as numbers, in no particular order.
    Q_PROPERTY(QVariantList ids READ idList NOTIFY idsChanged)

public:
    // An unreadable saved value gives no favourites; nothing is written.
    explicit FavoritesStore(UserSettings settings, QObject* parent = nullptr);

    const std::set<std::int64_t>& ids() const { return ids_; }
    Q_INVOKABLE bool contains(qint64 id) const { return ids_.contains(id); }

    // Removes the id if starred, stars it otherwise, and saves the whole set at once.
    Q_INVOKABLE void toggle(qint64 id);

signals:
    void idsChanged();

private:
    QVariantList idList() const;

    UserSettings settings_;
    std::set<std::int64_t> ids_;
};

}  // namespace daruvel
