/*
 * Hands QML the models of its screens, all built over the same stores, opener, hosts and clock.
 * The map and tiles models are members and live as long as this object. Details, filters and price
 * histories are allocated at each call and given no parent here, which leaves them to QML's
 * ownership.
 */
#include "ui/shell/screen_models.hpp"

#include <QQmlEngine>
#include <algorithm>

namespace daruvel {

ScreenModels::ScreenModels(StationStore& store, FavoritesStore& favorites, UrlOpener& opener,
                           ExternalHosts hosts, StationStore::Now now, QObject* parent)
    : QObject(parent),
      store_(store),
      favorites_(favorites),
      hosts_(std::move(hosts)),
      opener_(opener),
      now_(std::move(now)),
      map_(store),
      tiles_(hosts_.tiles)
{
}

StationDetailModel* ScreenModels::stationDetail(qint64 stationId)
{
    const auto& stations = store_.stations();
    // The last load comes first: a station that is both loaded and kept apart is shown with the
    // loaded values.
    const auto found = std::ranges::find(stations, stationId, &Station::id);
    if (found != stations.end())
        return new StationDetailModel(*found, store_, favorites_, opener_, hosts_, now_);
    if (apart_ && apart_->id == stationId)
        return new StationDetailModel(*apart_, store_, favorites_, opener_, hosts_, now_);
    return nullptr;
}

StationDetailModel* ScreenModels::stationDetailOf(const QVariant& station,
                                                  StationFiguresSource* figures)
{
    // A value that holds no station gives null rather than the detail of a default one.
    if (!station.canConvert<Station>()) return nullptr;
    return new StationDetailModel(station.value<Station>(), store_, favorites_, opener_, hosts_,
                                  now_, figures);
}

FiltersModel* ScreenModels::filters()
{
    return new FiltersModel(store_);
}

PriceHistoryModel* ScreenModels::priceHistory(qint64 stationId)
{
    // The archive is read at the call: a history opened before readHistoryFrom is given null.
    return new PriceHistoryModel(stationId, store_, archive_, now_);
}

void ScreenModels::registerTypes(const char* module)
{
    qRegisterMetaType<ScaleBar>();
    const QString reason = QStringLiteral("Provided by ScreenModels");
    qmlRegisterUncreatableType<MapScreenModel>(module, 1, 0, "MapScreenModel", reason);
    qmlRegisterUncreatableType<MapTileSettings>(module, 1, 0, "MapTileSettings", reason);
    qmlRegisterUncreatableType<MarkerListModel>(module, 1, 0, "MarkerListModel", reason);
    qmlRegisterUncreatableType<StationDetailModel>(module, 1, 0, "StationDetailModel", reason);
    qmlRegisterUncreatableType<FiltersModel>(module, 1, 0, "FiltersModel", reason);
    qmlRegisterUncreatableType<PriceHistoryModel>(module, 1, 0, "PriceHistoryModel", reason);
}

}  // namespace daruvel
