/*
 * Keeps the starred ids in memory for the screens, in step with the settings file. A toggle
 * changes the memory first, then the saved set, and takes the saved set back if that worked.
 */
#include "state/favorites_store.hpp"

namespace daruvel {

FavoritesStore::FavoritesStore(SettingsFile& settings, QObject* parent)
    : QObject(parent),
      settingsFile_(settings),
      settings_(settings.settings()),
      ids_(settings_.favoriteStationIDs())
{
    connect(&settingsFile_, &SettingsFile::changedElsewhere, this, &FavoritesStore::followSavedIds);
}

void FavoritesStore::toggle(qint64 id)
{
    // erase returns how many ids went: with 7 starred it returns 1, so starred is false and 7
    // stays out.
    const bool starred = !ids_.erase(id);
    if (starred) ids_.insert(id);
    const auto saved = settings_.setFavorite(id, starred);
    // Successes are passed on too: they end a run of failures, so that the next failure is told
    // again.
    settingsFile_.saved(saved ? std::error_code() : saved.error());
    // What is saved now may hold other processes' changes too.
    if (saved) ids_ = settings_.favoriteStationIDs();
    emit idsChanged();
}

void FavoritesStore::followSavedIds()
{
    auto saved = settings_.favoriteStationIDs();
    // The signal does not say which setting changed, so an equal set stays quiet.
    if (saved == ids_) return;
    ids_ = std::move(saved);
    emit idsChanged();
}

QVariantList FavoritesStore::idList() const
{
    QVariantList list;
    list.reserve(static_cast<int>(ids_.size()));
    for (const std::int64_t id : ids_) list.append(QVariant::fromValue<qint64>(id));
    return list;
}

}  // namespace daruvel
