#pragma once

#include "state/favorites_store.hpp"
#include "state/station_store.hpp"
#include "ui/detail/price_history_model.hpp"
#include "ui/detail/station_detail_model.hpp"
#include "ui/detail/url_opener.hpp"
#include "settings/external_hosts.hpp"
#include "ui/filters/filters_model.hpp"
#include "ui/map/map_screen_model.hpp"
#include "ui/map/map_tile_settings.hpp"

#include <QObject>
#include <QVariant>

namespace daruvel {

// The screens' models over the shared objects, read by QML as the singleton ScreenModels: the
// map screen's, the tiles every map draws, and a fresh one for each station detail or filters sheet that opens (owned by
// QML, dropped with the view).
class ScreenModels : public QObject {
    Q_OBJECT
    Q_PROPERTY(daruvel::MapScreenModel* map READ map CONSTANT)
    Q_PROPERTY(daruvel::MapTileSettings* tiles READ tiles CONSTANT)

public:
    // The shared objects and the opener must outlive this.
    ScreenModels(StationStore& store, FavoritesStore& favorites, UrlOpener& opener,
                 ExternalHosts hosts, StationStore::Now now = StationStore::systemNow,
                 QObject* parent = nullptr);

    MapScreenModel* map() { return &map_; }
    MapTileSettings* tiles() { return &tiles_; }

    // The detail of a station of the store's last load, or of one kept apart; null when
    // neither holds such a station.
    Q_INVOKABLE daruvel::StationDetailModel* stationDetail(qint64 stationId);
    // A station fetched by itself (outside any search), whose detail stationDetail can then
    // show; replaces the one kept before.
    void keepApart(Station station) { apart_ = std::move(station); }
    // The detail of any station value (e.g. a favourite fetched apart), measured by the
    // figures of the screen that opens it when it gives its own (a trip's), which must outlive
    // the detail.
    Q_INVOKABLE daruvel::StationDetailModel* stationDetailOf(
        const QVariant& station, daruvel::StationFiguresSource* figures = nullptr);
    Q_INVOKABLE daruvel::FiltersModel* filters();
    // The "Historique" of a station's detail, from the archive when there is one.
    Q_INVOKABLE daruvel::PriceHistoryModel* priceHistory(qint64 stationId);
    // The archive must outlive this.
    void readHistoryFrom(StationArchive* archive) { archive_ = archive; }

    // Registers the model types for QML (their enums, their use as property types).
    static void registerTypes(const char* module);

private:
    StationStore& store_;
    FavoritesStore& favorites_;
    ExternalHosts hosts_;
    UrlOpener& opener_;
    StationStore::Now now_;
    MapScreenModel map_;
    MapTileSettings tiles_;
    StationArchive* archive_ = nullptr;
    std::optional<Station> apart_;
};

}  // namespace daruvel
