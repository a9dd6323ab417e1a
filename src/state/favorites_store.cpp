#include "state/favorites_store.hpp"

namespace daruvel {

FavoritesStore::FavoritesStore(UserSettings settings, QObject* parent)
    : QObject(parent), settings_(settings), ids_(settings_.favoriteStationIDs())
{
}

void FavoritesStore::toggle(qint64 id)
{
    if (!ids_.erase(id)) ids_.insert(id);
    settings_.setFavoriteStationIDs(ids_);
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
