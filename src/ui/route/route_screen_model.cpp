/*
 * Turns two chosen ends into a trip and derives what the route screen shows of it. compute
 * resolves the ends to coordinates and starts a fetch, finishFetch stores the trip, and rank works
 * out the stops, their price stats, the rows and the markers. A change of filters, tank or
 * consumption runs rank alone on the stations already fetched, while a new end stops the fetch and
 * drops the trip. The selection is kept as a station id and looked up among the stops when needed.
 */
#include "ui/route/route_screen_model.hpp"

#include "model/french_format.hpp"
#include "ranking/price_stats.hpp"
#include "route/route_texts.hpp"
#include "route/routing_request.hpp"
#include "settings/user_settings.hpp"
#include "ui/map/map_region.hpp"
#include "ui/map/marker_clusters.hpp"
#include "ui/map/price_markers.hpp"
#include "ui/shared/to_qstring.hpp"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace daruvel {

namespace {

QString myPositionName()
{
    return QStringLiteral("Ma position");
}

// Ends nearer than this make no trip: the same place.
constexpr double sameEndsKm = 0.1;

QString sameEndsText()
{
    return QStringLiteral("Départ et arrivée identiques : choisissez deux lieux différents.");
}

// "+4,2 km · 0,37 € de trajet": what leaving the road costs, in a row and in the detail.
QString detourSummary(const RouteStop& stop)
{
    return toQString(detourText(stop.detourKm)) + QStringLiteral(" · ") +
           toQString(detourCostText(stop.detourCost));
}

QGeoCoordinate geoCoordinate(Coordinate point)
{
    return {point.latitude, point.longitude};
}

}  // namespace

RouteScreenModel::Fetch RouteScreenModel::fetchFrom(const FuelAPI& api,
                                                    std::chrono::milliseconds routingTimeout)
{
    // The closure owns its search, so the function returned can be copied into each worker call,
    // as compute does.
    return [search = TripSearch(api, routingTimeout)](const TripRequest& request,
                                                      std::stop_token stop) {
        return search.find(request, std::move(stop));
    };
}

// The departure starts as the device's position, so a fresh screen lacks only an arrival before
// canCompute holds.
RouteScreenModel::RouteScreenModel(StationStore& store, LocationManager& location,
                                   SettingsFile& settings, Fetch fetch,
                                   std::optional<std::string> routingUrl, QObject* parent)
    : QObject(parent),
      store_(store),
      location_(location),
      settings_(settings),
      fetch_(std::move(fetch)),
      routingUrlOverride_(std::move(routingUrl)),
      departure_(Place{std::nullopt, myPositionName()}),
      rows_(this),
      markers_(this),
      figures_([this](std::int64_t stationId) { return figuresOf(stationId); }, this)
{
    // The braced list needs one type for its three elements, so a signal added here must have the
    // same signature as the others.
    for (auto changed : {&StationStore::filtersChanged, &StationStore::tankLitersChanged,
                         &StationStore::consumptionChanged})
        connect(&store_, changed, this, &RouteScreenModel::rank);
}

QString RouteScreenModel::endText(const std::optional<Place>& end)
{
    return end ? end->name : QStringLiteral("Choisir un lieu");
}

// An error without retry, such as identical ends, keeps the button off until an end is chosen
// again. A failed fetch sets retryOffered_, so its error leaves the button on, with "Réessayer" as
// its text.
bool RouteScreenModel::canCompute() const
{
    return departure_ && arrival_ && !loading_ && (error_.isEmpty() || retryOffered_);
}

QString RouteScreenModel::computeText() const
{
    return retryOffered_ ? QStringLiteral("Réessayer") : QStringLiteral("Calculer le trajet");
}

QString RouteScreenModel::straightLineText() const
{
    if (!trip_ || !trip_->planned.straightLineReason) return {};
    // Qualified because this method hides the free function of the same name.
    return toQString(daruvel::straightLineText(*trip_->planned.straightLineReason));
}

QString RouteScreenModel::summaryText() const
{
    if (!trip_) return {};
    const Route& route = trip_->planned.route;
    return toQString(formatDecimal(route.lengthKm, 0) + " km · " +
                     tripDurationText(route.duration));
}

QString RouteScreenModel::tripTitle() const
{
    if (!trip_) return {};
    return departureText() + QStringLiteral(" → ") + arrivalText();
}

QString RouteScreenModel::stationCountText() const
{
    if (!trip_) return {};
    const auto count = static_cast<long long>(stops_.size());
    if (count == 0) return QStringLiteral("Aucune station");
    // Zero has its own text above, so only the plural is left to settle: 1 gives "1 station", 12
    // gives "12 stations".
    return QStringLiteral("%1 station%2").arg(count).arg(count > 1 ? QStringLiteral("s") : QString());
}

// The pins stand on the two ends of the route's line, which may differ from the places chosen. The
// line must hold at least one point: front and back are read without a check.
QGeoCoordinate RouteScreenModel::departurePin() const
{
    return trip_ ? geoCoordinate(trip_->planned.route.line.front()) : QGeoCoordinate();
}

QGeoCoordinate RouteScreenModel::arrivalPin() const
{
    return trip_ ? geoCoordinate(trip_->planned.route.line.back()) : QGeoCoordinate();
}

QString RouteScreenModel::emptyText() const
{
    return trip_ && stops_.empty() ? toQString(noRouteStopText) : QString();
}

// finishFetch calls this once per trip and keeps the result in path_, so that reading the path
// property converts nothing.
QVariantList RouteScreenModel::pathOf(const std::vector<Coordinate>& line)
{
    QVariantList path;
    path.reserve(static_cast<int>(line.size()));
    for (const Coordinate& point : line)
        path.append(QVariant::fromValue(QGeoCoordinate(point.latitude, point.longitude)));
    return path;
}

void RouteScreenModel::choosePlace(End end, const QGeoCoordinate& coordinate, const QString& name)
{
    place(end) = Place{Coordinate{coordinate.latitude(), coordinate.longitude()}, name};
    endChanged();
}

// The missing coordinate is what marks the device's position; coordinateOf fills it in at each
// computation. The position is requested now so that one may be known by then.
void RouteScreenModel::chooseMyPosition(End end)
{
    place(end) = Place{std::nullopt, myPositionName()};
    location_.request();
    endChanged();
}

void RouteScreenModel::placesNotFound(const std::vector<std::pair<End, QString>>& typed)
{
    QStringList said;
    for (const auto& [end, text] : typed) {
        place(end).reset();
        said.append((end == Departure ? QStringLiteral("Départ") : QStringLiteral("Arrivée")) +
                    QStringLiteral(" introuvable : « ") + text + QStringLiteral(" »."));
    }
    endChanged();
    // Comes after endChanged, which sets the error itself and would wipe this text. No retry is
    // offered, since computing again cannot help until the missing end is chosen.
    setError(said.join(QLatin1Char(' ')), false);
}

void RouteScreenModel::endChanged()
{
    dropTrip();
    emit endsChanged();
    // Two ends at one place are said at once; the device's position only once computed.
    const auto from = departure_ ? departure_->coordinate : std::nullopt;
    const auto to = arrival_ ? arrival_->coordinate : std::nullopt;
    // Two places 0.06 km apart are refused, two 0.1 km apart pass. An end without a coordinate
    // skips the test, which compute makes again once the position is known. setError is called
    // even with an empty text: it clears the earlier error and emits computeButtonChanged, which
    // canCompute needs because it depends on the ends.
    setError(from && to && distanceKm(*from, *to) < sameEndsKm ? sameEndsText() : QString(),
             false);
}

void RouteScreenModel::dropTrip()
{
    // Stopped first, so that a trip between the old ends does not arrive after the new choice.
    // Loading ends here rather than when the stopped fetch reports back.
    fetches_.stop();
    if (loading_) setLoading(false);
    // Clearing the selection places the markers again from stops_, which point into the trip's
    // stations, so it has to come before trip_ is reset.
    clearSelection();
    setFormFolded(false);
    if (trip_) {
        trip_.reset();
        path_.clear();
        emit tripChanged();
        // With trip_ empty, this empties stops_ and the rows, so that no stop keeps pointing at
        // the stations just destroyed.
        rank();
    }
}

// Empty only when the end is the device's position and none is known yet.
std::optional<Coordinate> RouteScreenModel::coordinateOf(const Place& place) const
{
    return place.coordinate ? place.coordinate : location_.location();
}

// The address given to the constructor wins over the saved setting, and the Géoplateforme one
// serves when neither is there.
std::string RouteScreenModel::routingUrl() const
{
    if (routingUrlOverride_) return *routingUrlOverride_;
    return settings_.settings().routingUrl().value_or(std::string(geoplateformeRoutingUrl));
}

// Does nothing while an end is missing or when the model was built with an empty fetch function.
void RouteScreenModel::compute()
{
    if (!departure_ || !arrival_ || !fetch_) return;
    const auto from = coordinateOf(*departure_);
    const auto to = coordinateOf(*arrival_);
    if (!from || !to) {
        // An earlier fetch must not bring its trip while this error is shown. The request that
        // follows may give the retry a position to work with.
        fetches_.stop();
        location_.request();
        setError(QStringLiteral("Position indisponible. Autorisez la localisation du système, "
                                "ou choisissez un lieu."),
                 true);
        if (loading_) setLoading(false);
        return;
    }
    if (distanceKm(*from, *to) < sameEndsKm) {
        setError(sameEndsText(), false);
        return;
    }
    setError({}, false);
    setLoading(true);
    // The worker gets its own copies of the fetch function and of the request, so it reads no
    // member while this thread goes on changing them. Only the second callback touches the model.
    fetches_.start(
        [call = fetch_, request = TripRequest{*from, *to, corridorKm, routingUrl()}](
            std::stop_token stop) { return call(request, std::move(stop)); },
        [this](Expected<Trip, FeedError> result) { finishFetch(std::move(result)); });
}

// On failure trip_ is left alone: an earlier trip stays on screen with its rows, beside the error
// and the offer to retry. A cancellation gives no error text.
void RouteScreenModel::finishFetch(Expected<Trip, FeedError> result)
{
    if (result) {
        trip_ = std::move(result).value();
        path_ = pathOf(trip_->planned.route.line);
        clearSelection();
        emit tripChanged();
        rank();
        const MapRegion region = lineRegion(trip_->planned.route.line);
        emit regionRequested(geoCoordinate(region.center), region.latitudeDelta,
                             region.longitudeDelta);
        // Sent after rank, so that the list goes back to the top of the new trip's rows.
        emit tripArrived();
        setFormFolded(true);
    } else if (!result.error().isCancellation()) {
        setError(toQString(result.error().message()), true);
    }
    setLoading(false);
}

// Rebuilds everything from trip_ in a fixed order: the stats come from the stops, the rows and
// markers from both. It also runs without a trip, which leaves no stop and no row.
void RouteScreenModel::rank()
{
    stops_.clear();
    // One instant serves both as the departure in the ranking and as the current time of each row.
    const Timestamp now = store_.rankingInput().now;
    if (trip_) {
        stops_ = routeStops(trip_->planned.route,
                            RouteRankingInput{.stations = trip_->stations,
                                              .filters = store_.filters(),
                                              .corridorKm = corridorKm,
                                              .tankLiters = store_.tankLiters(),
                                              .consumption = store_.consumption(),
                                              .departure = now});
    }
    const FuelType fuel = store_.filters().fuel;
    // Taken over the ranked stops only, so a price is compared with the others on this trip and
    // not with every station fetched.
    stats_ = daruvel::stats(rankedStations(), fuel);
    std::vector<StationRow> rows;
    rows.reserve(stops_.size());
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const RouteStop& stop = stops_[i];
        StationRow row = StationRow::make(*stop.station, fuel, stats_, stop.offRouteKm,
                                          static_cast<int>(i + 1), now, stop.realCost);
        // Where the road passes it, and what leaving the road costs.
        row.distanceText = toQString(routePlaceText(stop.alongKm));
        row.realCostText += QLatin1Char('\n') + detourSummary(stop);
        rows.push_back(std::move(row));
    }
    rows_.setRows(std::move(rows));
    placeMarkers();
    emit rowsChanged();
    // The detail's figures come from stops_ and stats_, both just rebuilt.
    emit figures_.changed();
}

// Absent once the station is no longer a stop, as a change of filters may cause, even though
// station() still finds it among those fetched.
std::optional<StationFigures> RouteScreenModel::figuresOf(std::int64_t stationId) const
{
    const RouteStop* stop = stopOf(stationId);
    if (!stop) return std::nullopt;
    return StationFigures{
        .placeText = toQString(routePlaceText(stop->alongKm)),
        .stats = stats_,
        .realCost = stop->realCost,
        .realCostLabel = QStringLiteral("Coût réel (avec détour)"),
        .wayRows = {CostRow{QStringLiteral("Détour"), detourSummary(*stop)}}};
}

std::vector<const Station*> RouteScreenModel::rankedStations() const
{
    std::vector<const Station*> ranked;
    ranked.reserve(stops_.size());
    for (const RouteStop& stop : stops_) ranked.push_back(stop.station);
    return ranked;
}

void RouteScreenModel::placeMarkers()
{
    // selected_ may name a station that the stops no longer hold. Then no marker is singled out,
    // but the id is kept, so the marker stands out again if a later ranking brings the station
    // back.
    const RouteStop* selected = selected_ ? stopOf(*selected_) : nullptr;
    const auto markers = priceMarkers(rankedStations(), store_.filters().fuel, stats_,
                                      selected ? selected->station : nullptr);
    markers_.setMarkers(markers, clusterMarkers(markers, zoomLevel_));
}

void RouteScreenModel::select(qint64 stationId)
{
    setSelection(stationId);
}

void RouteScreenModel::clearSelection()
{
    setSelection(std::nullopt);
}

void RouteScreenModel::setSelection(std::optional<std::int64_t> stationId)
{
    selected_ = stationId;
    emit selectionChanged();
    placeMarkers();
}

QGeoCoordinate RouteScreenModel::selectedCoordinate() const
{
    const RouteStop* stop = selected_ ? stopOf(*selected_) : nullptr;
    return stop ? geoCoordinate(Coordinate::of(*stop->station)) : QGeoCoordinate();
}

// The pointer leads into stops_ and holds only until the next rank, so callers use it at once and
// keep the id instead.
const RouteStop* RouteScreenModel::stopOf(std::int64_t stationId) const
{
    const auto found = std::ranges::find(stops_, stationId,
                                         [](const RouteStop& stop) { return stop.station->id; });
    return found == stops_.end() ? nullptr : &*found;
}

void RouteScreenModel::unfoldForm()
{
    setFormFolded(false);
}

void RouteScreenModel::setFormFolded(bool folded)
{
    formFolded_ = folded;
    emit formFoldedChanged();
}

void RouteScreenModel::zoomRested(double zoomLevel)
{
    // A map that moved without zooming reports the same level, and the grouping need not be done
    // again.
    if (zoomLevel == zoomLevel_) return;
    zoomLevel_ = zoomLevel;
    placeMarkers();
}

QVariant RouteScreenModel::station(qint64 stationId) const
{
    if (!trip_) return {};
    // Looks through all the fetched stations rather than the stops, so one that the filters leave
    // out is still found. The caller gets a copy, which outlives the trip.
    const auto found = std::ranges::find(trip_->stations, stationId, &Station::id);
    return found == trip_->stations.end() ? QVariant() : QVariant::fromValue(*found);
}

// canCompute reads loading_, as it reads the error and the retry flag, so this setter and setError
// both announce the button too.
void RouteScreenModel::setLoading(bool loading)
{
    loading_ = loading;
    emit loadingChanged();
    emit computeButtonChanged();
}

void RouteScreenModel::setError(const QString& error, bool retry)
{
    error_ = error;
    retryOffered_ = retry;
    emit errorChanged();
    emit computeButtonChanged();
}

}  // namespace daruvel
