#pragma once

#include "state/newest_call.hpp"
#include "state/station_store.hpp"
#include "ui/favorites/favorites_screen_model.hpp"
#include "ui/shell/screen_models.hpp"

#include <QObject>
#include <QString>
#include <cstdint>

namespace daruvel {

// Opens the detail of any station by its id (`--open detail:ID`, which a price alert's
// notification runs): at once when the store's last load holds it, else once fetched by id,
// kept apart by the screens' models. A station the feed does not know, or a failed fetch,
// ends in `failed`. Main thread only.
class StationOpener : public QObject {
    Q_OBJECT

public:
    // The store and the screens' models must outlive this.
    StationOpener(const StationStore& store, ScreenModels& screens,
                  FavoritesScreenModel::Fetch fetch, QObject* parent = nullptr);

    void open(std::int64_t stationId, bool large);

signals:
    void failed(const QString& message);

private:
    void finish(std::int64_t stationId, bool large, const FuelAPI::Result& result);

    const StationStore& store_;
    ScreenModels& screens_;
    FavoritesScreenModel::Fetch fetch_;
    NewestCall fetches_{this};  // last, so that a running fetch ends before the rest goes
};

}  // namespace daruvel
