#pragma once

#include "feed/fuel_api.hpp"
#include "location/location_manager.hpp"
#include "model/coordinate.hpp"
#include "route/route_stops.hpp"
#include "route/trip_search.hpp"
#include "state/newest_call.hpp"
#include "state/settings_file.hpp"
#include "state/station_store.hpp"
#include "ui/detail/station_figures.hpp"
#include "ui/list/station_rows.hpp"
#include "ui/map/marker_list_model.hpp"

#include <QGeoCoordinate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace daruvel {

// "Sur mon trajet": a departure and an arrival (a place, or the device's position), the road
// route between them, the stations within the corridor ranked by what a full tank costs
// with the detour, as rows and as map markers, and those stations' figures for their detail.
//
// The route and the stations are fetched on a worker thread and applied back on this
// object's thread; a newer computation supersedes an older one, and a new end drops the trip
// computed for the old ones. The stations are ranked again here whenever the filters, the tank
// or the consumption change. Main thread only.
class RouteScreenModel : public QObject {
    Q_OBJECT
    // The chosen place's name, else "Choisir un lieu".
    Q_PROPERTY(QString departureText READ departureText NOTIFY endsChanged)
    Q_PROPERTY(QString arrivalText READ arrivalText NOTIFY endsChanged)
    // The button: offered once both ends are chosen, while nothing loads and no end is refused.
    Q_PROPERTY(bool canCompute READ canCompute NOTIFY computeButtonChanged)
    Q_PROPERTY(QString computeText READ computeText NOTIFY computeButtonChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why there is no trip: the last computation failed, or the ends cannot make one.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // Said while the route shown is the straight line; empty otherwise.
    Q_PROPERTY(QString straightLineText READ straightLineText NOTIFY tripChanged)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY tripChanged)
    // "Nantes → Angers", the trip shown; empty without one.
    Q_PROPERTY(QString tripTitle READ tripTitle NOTIFY tripChanged)
    // "12 stations" on the trip shown; empty without one.
    Q_PROPERTY(QString stationCountText READ stationCountText NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList path READ path NOTIFY tripChanged)
    // The trip's ends on its map; invalid without a trip.
    Q_PROPERTY(QGeoCoordinate departurePin READ departurePin NOTIFY tripChanged)
    Q_PROPERTY(QGeoCoordinate arrivalPin READ arrivalPin NOTIFY tripChanged)
    // The station whose detail is open, for the map to bring it into view; invalid without.
    Q_PROPERTY(QGeoCoordinate selectedCoordinate READ selectedCoordinate NOTIFY selectionChanged)
    // The form gives its room to the trip it computed, where room is short, until unfolded.
    Q_PROPERTY(bool formFolded READ formFolded NOTIFY formFoldedChanged)
    Q_PROPERTY(daruvel::StationRows* rows READ rows CONSTANT)
    Q_PROPERTY(daruvel::MarkerListModel* markers READ markers CONSTANT)
    // What a station's detail opened from here says: where it stands on the road, its detour,
    // its real cost with it and its gap to the trip's average, as its row says them.
    Q_PROPERTY(daruvel::StationFiguresSource* figures READ figures CONSTANT)

public:
    enum End { Departure, Arrival };
    Q_ENUM(End)

    // Blocking, run on a worker thread, stopped through the token.
    using Fetch = std::function<Expected<Trip, FeedError>(const TripRequest&, std::stop_token)>;

    static constexpr double corridorKm = 5;

    // The trip search on this client, which must outlive the model; a routing address the URL
    // policy refuses gives the straight line and says why.
    static Fetch fetchFrom(const FuelAPI& api, std::chrono::milliseconds routingTimeout);

    // `routingUrl` overrides the saved setting (the demo's stand-in, the environment's). The
    // shared objects must outlive the model.
    RouteScreenModel(StationStore& store, LocationManager& location, SettingsFile& settings,
                     Fetch fetch, std::optional<std::string> routingUrl,
                     QObject* parent = nullptr);
    QString departureText() const { return endText(departure_); }
    QString arrivalText() const { return endText(arrival_); }
    bool canCompute() const;
    // "Réessayer" after a failure.
    QString computeText() const;
    bool loading() const { return loading_; }
    const QString& error() const { return error_; }
    QString straightLineText() const;
    QString summaryText() const;
    QString tripTitle() const;
    QString stationCountText() const;
    QString emptyText() const;
    const QVariantList& path() const { return path_; }
    QGeoCoordinate departurePin() const;
    QGeoCoordinate arrivalPin() const;
    QGeoCoordinate selectedCoordinate() const;
    bool formFolded() const { return formFolded_; }
    StationRows* rows() { return &rows_; }
    MarkerListModel* markers() { return &markers_; }
    StationFiguresSource* figures() { return &figures_; }
    // The stops as ranked, pointing into the fetched stations.
    const std::vector<RouteStop>& stops() const { return stops_; }

    // A place from the place search for that end.
    Q_INVOKABLE void choosePlace(daruvel::RouteScreenModel::End end,
                                 const QGeoCoordinate& coordinate, const QString& name);
    // The device's position for that end, taken when the trip is computed.
    Q_INVOKABLE void chooseMyPosition(daruvel::RouteScreenModel::End end);
    // Places typed for the ends that no place matches (from outside, `--open trip:`): said,
    // and those ends left to choose. Each a pair of the end and what was typed.
    void placesNotFound(const std::vector<std::pair<End, QString>>& typed);
    // Fetches the route and its stations again from the two ends.
    Q_INVOKABLE void compute();
    // The fetched station of that id, for its detail; invalid when there is none.
    Q_INVOKABLE QVariant station(qint64 stationId) const;
    // The station whose detail is open: its marker stands apart and larger.
    Q_INVOKABLE void select(qint64 stationId);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void unfoldForm();
    // The map's zoom once it rests: markers that would overlap are drawn as one.
    Q_INVOKABLE void zoomRested(double zoomLevel);

signals:
    void endsChanged();
    void computeButtonChanged();
    void loadingChanged();
    void errorChanged();
    void tripChanged();
    void rowsChanged();
    void formFoldedChanged();
    void selectionChanged();
    // A trip came: its list shows from its first row.
    void tripArrived();
    // The map should show this area (degrees).
    void regionRequested(const QGeoCoordinate& center, double latitudeDelta,
                         double longitudeDelta);

private:
    // A chosen end: a named place, or the device's position (no coordinate).
    struct Place {
        std::optional<Coordinate> coordinate;
        QString name;
    };

    static QString endText(const std::optional<Place>& end);
    static QVariantList pathOf(const std::vector<Coordinate>& line);
    std::optional<Place>& place(End end) { return end == Departure ? departure_ : arrival_; }
    std::optional<Coordinate> coordinateOf(const Place& place) const;
    std::string routingUrl() const;
    // A new end: the trip of the old ones goes, with what was said of it.
    void endChanged();
    void dropTrip();
    void finishFetch(Expected<Trip, FeedError> result);
    void rank();
    std::vector<const Station*> rankedStations() const;
    const RouteStop* stopOf(std::int64_t stationId) const;
    std::optional<StationFigures> figuresOf(std::int64_t stationId) const;
    // The ranked stations' markers, grouped for the map's zoom.
    void placeMarkers();
    void setLoading(bool loading);
    // `retry`: computing again may succeed, and the button says so.
    void setError(const QString& error, bool retry);
    void setFormFolded(bool folded);
    void setSelection(std::optional<std::int64_t> stationId);

    StationStore& store_;
    LocationManager& location_;
    SettingsFile& settings_;
    Fetch fetch_;
    std::optional<std::string> routingUrlOverride_;
    std::optional<Place> departure_;
    std::optional<Place> arrival_;
    bool loading_ = false;
    QString error_;
    bool retryOffered_ = false;
    std::optional<Trip> trip_;
    QVariantList path_;  // the trip's line, as the map draws it
    std::vector<RouteStop> stops_;
    std::optional<PriceStats> stats_;  // of the stops
    std::optional<std::int64_t> selected_;
    bool formFolded_ = false;
    double zoomLevel_ = 6;
    StationRows rows_;
    MarkerListModel markers_;
    StationFiguresSource figures_;
    NewestCall fetches_{this};  // last, so that a running fetch ends before the rest goes
};

}  // namespace daruvel
