#pragma once

#include "feed/fuel_api.hpp"
#include "model/station.hpp"
#include "state/favorites_store.hpp"
#include "state/newest_call.hpp"
#include "state/station_store.hpp"
#include "ui/list/station_rows.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace daruvel {

// The favourites screen: fetches the favourite stations by id (when the screen is shown,
// whenever the favourites change while it is, and on refresh) and shows those still
// favourite, cheapest first for the chosen fuel, without ranks.
//
// A fetch runs on a worker thread and applies back on this object's thread. Starting one
// stops the previous one, which then applies nothing: stations, error and the end of
// loading belong to the newest fetch. Main thread only.
class FavoritesScreenModel : public QObject {
    Q_OBJECT
    // The screen is on display; showing it fetches, hiding it stops the running fetch.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY rowsChanged)
    Q_PROPERTY(bool showsIndicator READ showsIndicator NOTIFY rowsChanged)
    Q_PROPERTY(daruvel::StationRows* rows READ rows CONSTANT)

public:
    // The feed call of one fetch; blocking, run on a worker thread, stopped through the token.
    using Fetch = std::function<FuelAPI::Result(std::vector<std::int64_t> ids, std::stop_token)>;

    // The lookups of this client, which must outlive the model.
    static Fetch fetchFrom(const FuelAPI& api);

    FavoritesScreenModel(StationStore& store, FavoritesStore& favorites, Fetch fetch,
                         QObject* parent = nullptr);
    bool active() const { return active_; }
    void setActive(bool active);
    const std::vector<Station>& stations() const { return stations_; }
    bool loading() const { return loading_; }
    const std::optional<QString>& error() const { return error_; }
    bool hasError() const { return error_.has_value(); }
    bool showsEmptyState() const { return favorites_.ids().empty(); }
    bool showsIndicator() const { return loading_ && stations_.empty(); }
    StationRows* rows() { return &rows_; }

    // Fetches the current favourites; with none, empties the stations without a request.
    Q_INVOKABLE void loadFavorites();
    // "Retirer": the station of that row is no longer a favourite.
    Q_INVOKABLE void remove(int row);
    // The Station of that row, for its detail; invalid for a row that does not exist.
    Q_INVOKABLE QVariant station(int row) const;

signals:
    void activeChanged();
    void loadingChanged();
    void errorChanged();
    void rowsChanged();

private:
    void finishFetch(FuelAPI::Result result);
    void setLoading(bool loading);
    void refreshRows();
    QString errorText() const { return error_.value_or(QString()); }

    StationStore& store_;
    FavoritesStore& favorites_;
    Fetch fetch_;
    bool active_ = false;
    std::vector<Station> stations_;
    bool loading_ = false;
    std::optional<QString> error_;
    StationRows rows_;
    NewestCall fetches_{this};  // last, so that a running fetch ends before the rest goes
};

}  // namespace daruvel
