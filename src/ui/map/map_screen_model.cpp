/*
 * Keeps the map screen in step with the station store. A new ranking, zoom level or selection
 * rebuilds the markers through refresh(); other changes go straight to announce(), which compares
 * a snapshot of the texts and flags with the last one sent and signals only a difference. A new
 * search centre or radius also sends the camera there through recenter(), which forgets that the
 * user had moved it. In return the view reports where the camera rested and at what zoom, which
 * feed the search-here button and the clustering.
 */
#include "ui/map/map_screen_model.hpp"

#include "model/french_format.hpp"

#include <algorithm>
#include <cmath>

namespace daruvel {

namespace {

// The member pointer picks the minimum, average or maximum, so that the three texts share one
// rule: empty without stats.
QString priceText(const std::optional<PriceStats>& stats, double PriceStats::*field)
{
    return stats ? QString::fromStdString(formatPrice((*stats).*field)) : QString();
}

}  // namespace

MapScreenModel::MapScreenModel(StationStore& store, QObject* parent)
    : QObject(parent),
      store_(store),
      observedCenter_(store.searchCenter()),
      observedRadiusKm_(store.filters().radiusKm)
{
    // The markers follow the ranking; the texts read it, already computed, on every change.
    connect(&store_.visible(), &VisibleStationsView::changed, this, &MapScreenModel::refresh);
    // These signals touch only texts and flags, so the markers are not rebuilt for them.
    for (auto signal : {&StationStore::isLoadingChanged, &StationStore::errorMessageChanged,
                        &StationStore::searchedPlaceNameChanged, &StationStore::storedAtChanged})
        connect(&store_, signal, this, &MapScreenModel::announce);
    connect(&store_, &StationStore::searchCenterChanged, this,
            &MapScreenModel::onSearchCenterChanged);
    connect(&store_, &StationStore::filtersChanged, this, &MapScreenModel::onFiltersChanged);
    // The store may already hold stations: this gives the screen its markers and first snapshot
    // without waiting for the next change.
    refresh();
}

QString MapScreenModel::placeText() const
{
    return store_.searchedPlaceName().value_or(QString::fromUtf8(placeholder));
}

MapScreenModel::Status MapScreenModel::status() const
{
    // No default case, so that a compiler can warn when a new case is added and not handled. The
    // stats case leaves the switch to reach the final return.
    switch (statusBarCase(store_.hasSearched(), store_.isLoading(), store_.hasErrorMessage(),
                          store_.visible().ranked().stats.has_value())) {
        case StatusBarCase::waitingForPosition:
            return Status::WaitingForPosition;
        case StatusBarCase::loading:
            return Status::Loading;
        case StatusBarCase::error:
            return Status::Error;
        case StatusBarCase::noStation:
            return Status::NoStation;
        case StatusBarCase::stats:
            break;
    }
    return Status::Stats;
}

QString MapScreenModel::minText() const
{
    return priceText(store_.visible().ranked().stats, &PriceStats::min);
}

QString MapScreenModel::averageText() const
{
    return priceText(store_.visible().ranked().stats, &PriceStats::average);
}

QString MapScreenModel::maxText() const
{
    return priceText(store_.visible().ranked().stats, &PriceStats::max);
}

bool MapScreenModel::showsSearchHereButton() const
{
    // Only where the user took the camera, and never on the way to a new centre, not yet
    // seen here.
    return cameraMovedByUser_ && store_.searchCenter() == observedCenter_ &&
           daruvel::showsSearchHereButton(visibleRegion_, store_.isLoading(),
                                          store_.searchCenter(), store_.filters().radiusKm);
}

QGeoCoordinate MapScreenModel::circleCenter() const
{
    const Coordinate center = store_.searchCenter();
    return {center.latitude, center.longitude};
}

QGeoCoordinate MapScreenModel::devicePosition() const
{
    const auto position = store_.referenceLocation();
    return position ? QGeoCoordinate(position->latitude, position->longitude) : QGeoCoordinate();
}

ScaleBar MapScreenModel::scaleBar(const QGeoCoordinate& left, const QGeoCoordinate& right,
                                  double spanWidth, double maxWidth) const
{
    const double spanMeters = left.distanceTo(right);
    // Written as negated comparisons so that NaN, which compares false, also gives the empty bar.
    // Invalid coordinates have a distance of 0 and end here too, before the division and the
    // logarithm.
    if (!(spanMeters > 0) || !(spanWidth > 0)) return {};
    // With 5000 m over 1000 pixels and a maxWidth of 150, at most 750 m fit. The power is 100,
    // both 200 and 500 fit, and the bar stands for 500 m at 100 pixels wide.
    const double maxMeters = spanMeters * maxWidth / spanWidth;
    const double power = std::pow(10.0, std::floor(std::log10(maxMeters)));
    double meters = power;
    // The steps must stay in ascending order, since the last one that fits wins. When neither
    // fits, the power itself is kept, which cannot exceed the maximum.
    for (const double step : {2.0, 5.0})
        if (step * power <= maxMeters) meters = step * power;
    return {.text = QString::fromStdString(formatDistance(meters / 1000)),
            .width = meters * spanWidth / spanMeters};
}

void MapScreenModel::screenShown()
{
    recenter(store_.searchCenter());
}

void MapScreenModel::cameraRested(const QGeoCoordinate& center, double latitudeDelta,
                                  double longitudeDelta)
{
    // Kept for searchHere() and the button. The markers do not depend on the region, so announcing
    // is enough.
    visibleRegion_ =
        MapRegion{{center.latitude(), center.longitude()}, latitudeDelta, longitudeDelta};
    announce();
}

void MapScreenModel::zoomRested(double zoomLevel)
{
    // Clusters depend on the zoom level alone, not on the place: a camera that was only shifted
    // rests at the same level, and the markers need no rebuilding.
    if (zoomLevel == zoomLevel_) return;
    zoomLevel_ = zoomLevel;
    refresh();
}

void MapScreenModel::zoomToCluster(qint64 stationId)
{
    // An id without a marker row is ignored, as when the markers were rebuilt in the meantime.
    const MarkerRow* cluster = markers_.row(stationId);
    if (!cluster) return;
    // A margin around the stations, and never closer in than the markers part.
    constexpr double margin = 1.4;
    // In degrees. Stations on the very same spot would otherwise ask for a region of no size. A
    // cluster 0.01 high is shown 0.014 high; one 0.001 high gets the minimum.
    constexpr double smallestSpan = 0.002;
    emit recenterRequested(
        QGeoCoordinate((cluster->south + cluster->north) / 2, (cluster->west + cluster->east) / 2),
        std::max((cluster->north - cluster->south) * margin, smallestSpan),
        std::max((cluster->east - cluster->west) * margin, smallestSpan));
}

void MapScreenModel::searchHere()
{
    // Until the camera has rested once there is no region to search.
    if (!visibleRegion_) return;
    store_.search(visibleRegion_->center, QString::fromUtf8(searchHerePlaceName),
                  searchHereRadiusKm(*visibleRegion_));
}

void MapScreenModel::choosePlace(const QGeoCoordinate& coordinate, const QString& name)
{
    const Coordinate center{coordinate.latitude(), coordinate.longitude()};
    store_.search(center, name, std::nullopt);
    // Asked for explicitly, because choosing the place already searched changes no centre, and
    // onSearchCenterChanged() would then leave the camera where the user took it.
    recenter(center);
}

void MapScreenModel::select(qint64 stationId, bool large)
{
    if (const Station* station = searchStation(stationId)) open(*station, large);
}

void MapScreenModel::open(const Station& station, bool large)
{
    setSelection(station, large);
    emit detailRequested();
}

void MapScreenModel::showSelected(const QVariant& station)
{
    if (station.canConvert<Station>()) setSelection(station.value<Station>(), false);
}

void MapScreenModel::setSelection(const Station& station, bool large)
{
    selected_ = station.id;
    // A copy is kept only for a station that the search lacks. One that it holds is looked up by
    // id at each use, so it shows what the store currently has, and an older copy is dropped.
    if (searchStation(station.id))
        selectedApart_.reset();
    else
        selectedApart_ = station;
    selectionOpensLarge_ = large;
    emit selectionChanged();
    // The markers are built with the selected station as an input, so a new selection needs new
    // markers.
    refresh();
}

void MapScreenModel::clearSelection()
{
    selected_.reset();
    selectedApart_.reset();
    selectionOpensLarge_ = false;
    emit selectionChanged();
    refresh();
}

// The pointer leads into the store's own list. Use it at once and do not keep it across a load;
// that is why the selection is stored as an id.
const Station* MapScreenModel::searchStation(std::int64_t stationId) const
{
    const auto& stations = store_.stations();
    const auto found = std::ranges::find(stations, stationId, &Station::id);
    return found == stations.end() ? nullptr : &*found;
}

const Station* MapScreenModel::selectedStation() const
{
    if (!selected_) return nullptr;
    // The store's station comes before the copy kept apart: once a later search holds the selected
    // station, its newer data is used.
    if (const Station* station = searchStation(*selected_)) return station;
    return selectedApart_ ? &*selectedApart_ : nullptr;
}

QGeoCoordinate MapScreenModel::selectedCoordinate() const
{
    const Station* station = selectedStation();
    return station ? QGeoCoordinate(station->latitude, station->longitude) : QGeoCoordinate();
}

void MapScreenModel::refresh()
{
    const RankedStations& ranked = store_.visible().ranked();
    // The fuel comes from the ranking's own input, not from the store's current filters, so that
    // the prices on the markers and the stats they are compared with belong to the same ranking.
    const auto markers = priceMarkers(ranked.stations, ranked.input.filters.fuel, ranked.stats,
                                      selectedStation());
    markers_.setMarkers(markers, clusterMarkers(markers, zoomLevel_));
    announce();
}

MapScreenModel::Shown MapScreenModel::shown() const
{
    return {.placeText = placeText(),
            .hasPlaceName = hasPlaceName(),
            .filterBadgeCount = filterBadgeCount(),
            .status = status(),
            .errorMessage = errorMessage(),
            .storedText = storedText(),
            .minText = minText(),
            .averageText = averageText(),
            .maxText = maxText(),
            .stationCount = stationCount(),
            .showsSearchHereButton = showsSearchHereButton(),
            .circleCenter = circleCenter(),
            .circleRadiusMeters = circleRadiusMeters(),
            .devicePosition = devicePosition()};
}

void MapScreenModel::announce()
{
    Shown now = shown();
    // Before the first announcement the optional is empty and equals no snapshot, so the first
    // call signals.
    if (announced_ == now) return;
    // Stored before the signal: a slot that leads back here then compares with the new values and
    // does not signal again.
    announced_ = std::move(now);
    emit changed();
}

void MapScreenModel::recenter(Coordinate center)
{
    // Cleared before the signal, so that the app's own move does not count as the user's and the
    // search-here button stays hidden until the user moves the camera again.
    cameraMovedByUser_ = false;
    const MapRegion region = cameraRegion(center, store_.filters().radiusKm);
    emit recenterRequested(QGeoCoordinate(center.latitude, center.longitude), region.latitudeDelta,
                           region.longitudeDelta);
}

// The whole centre is watched, so a search due east or west of the last one moves the camera too.
void MapScreenModel::onSearchCenterChanged()
{
    const Coordinate center = store_.searchCenter();
    // Only a centre that really differs moves the camera; a signal with the same one leaves the
    // user's view alone. Recording it also lets showsSearchHereButton() offer the button again, as
    // that waits for the two centres to agree.
    if (center != observedCenter_) {
        observedCenter_ = center;
        recenter(center);
    }
    announce();
}

void MapScreenModel::onFiltersChanged()
{
    const double radius = store_.filters().radiusKm;
    // Only the radius changes the area to show. Another filter, such as the fuel, leaves the
    // camera in place and just updates the texts and flags.
    if (radius != observedRadiusKm_) {
        observedRadiusKm_ = radius;
        recenter(store_.searchCenter());
    }
    announce();
}

}  // namespace daruvel
