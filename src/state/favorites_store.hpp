#pragma once

#include "state/settings_file.hpp"

#include <QObject>
#include <QVariantList>
#include <cstdint>
#include <set>

namespace daruvel {

// The ids of the stations the user has starred, kept across launches under
// "favoriteStationIDs" and shared with the CLI: a toggle changes only its own id in the saved
// set, and stars added or removed by another process show here at once. One instance for the
// life of the app, used on the main thread.
class FavoritesStore : public QObject {
    Q_OBJECT
    // The ids as numbers, in no particular order.
    Q_PROPERTY(QVariantList ids READ idList NOTIFY idsChanged)

public:
    // An unreadable saved value gives no favourites; nothing is written.
    explicit FavoritesStore(SettingsFile& settings, QObject* parent = nullptr);

    const std::set<std::int64_t>& ids() const { return ids_; }
    Q_INVOKABLE bool contains(qint64 id) const { return ids_.contains(id); }

    // Removes the id if starred, stars it otherwise, and saves that at once. A failed save
    // leaves the change for this session.
    Q_INVOKABLE void toggle(qint64 id);

signals:
    void idsChanged();

private:
    QVariantList idList() const;
    void followSavedIds();

    SettingsFile& settingsFile_;
    UserSettings settings_;
    std::set<std::int64_t> ids_;
};

}  // namespace daruvel
