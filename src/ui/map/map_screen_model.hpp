#pragma once

#include "state/meta_types.hpp"
#include "state/station_store.hpp"
#include "ui/map/map_region.hpp"
#include "ui/map/marker_list_model.hpp"
#include "ui/map/scale_bar.hpp"
#include "ui/map/status_bar_case.hpp"
#include "ui/shared/stored_prices_text.hpp"

#include <QColor>
#include <QGeoCoordinate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace daruvel {

// The map screen's logic over the shared station store: the texts and flags of its top and
// bottom insets, the markers, the search circle, the selection whose detail sheet is open,
// and when and where the camera goes. Main thread only.
class MapScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString placeText READ placeText NOTIFY changed)
    Q_PROPERTY(bool hasPlaceName READ hasPlaceName NOTIFY changed)
    Q_PROPERTY(int filterBadgeCount READ filterBadgeCount NOTIFY changed)
    Q_PROPERTY(daruvel::MapScreenModel::Status status READ status NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // "Prix du 16/12 à 09:40" (the oldest price shown) while the stations shown are stored
    // ones; else empty.
    Q_PROPERTY(QString storedText READ storedText NOTIFY changed)
    Q_PROPERTY(QString minText READ minText NOTIFY changed)
    Q_PROPERTY(QString averageText READ averageText NOTIFY changed)
    Q_PROPERTY(QString maxText READ maxText NOTIFY changed)
    Q_PROPERTY(int stationCount READ stationCount NOTIFY changed)
    Q_PROPERTY(bool showsSearchHereButton READ showsSearchHereButton NOTIFY changed)
    Q_PROPERTY(QGeoCoordinate circleCenter READ circleCenter NOTIFY changed)
    Q_PROPERTY(double circleRadiusMeters READ circleRadiusMeters NOTIFY changed)
    Q_PROPERTY(daruvel::MarkerListModel* markers READ markers CONSTANT)
    // The device, as last copied into the store; invalid while unknown.
    Q_PROPERTY(QGeoCoordinate devicePosition READ devicePosition NOTIFY changed)
    // The station whose detail is open, from the map or another screen: its marker is drawn
    // apart and larger, also when the search does not hold it.
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(qint64 selectedStationId READ selectedStationId NOTIFY selectionChanged)
    // Where it is, for the map to bring it into view; invalid without a selection.
    Q_PROPERTY(QGeoCoordinate selectedCoordinate READ selectedCoordinate NOTIFY selectionChanged)
    // Whether the detail sheet of the selection opens at its large height.
    Q_PROPERTY(bool selectionOpensLarge READ selectionOpensLarge NOTIFY selectionChanged)

public:
    enum class Status { WaitingForPosition, Loading, Error, NoStation, Stats };
    Q_ENUM(Status)

    static constexpr char placeholder[] = "Ville, adresse, code postal…";
    static constexpr char searchHerePlaceName[] = "Zone de la carte";
    explicit MapScreenModel(StationStore& store, QObject* parent = nullptr);

    QString placeText() const;
    bool hasPlaceName() const { return store_.hasSearchedPlaceName(); }
    int filterBadgeCount() const { return store_.filters().activeFilterCount(); }
    Status status() const;
    QString errorMessage() const { return store_.errorMessage().value_or(QString()); }
    QString storedText() const
    {
        return storedPricesText(store_.storedAt(), store_.visible().ranked().stations,
                                store_.filters().fuel);
    }
    QString minText() const;
    QString averageText() const;
    QString maxText() const;
    int stationCount() const { return static_cast<int>(store_.visible().ranked().stations.size()); }
    bool showsSearchHereButton() const;
    QGeoCoordinate circleCenter() const;
    double circleRadiusMeters() const { return store_.filters().radiusKm * 1000; }
    MarkerListModel* markers() { return &markers_; }
    QGeoCoordinate devicePosition() const;
    bool hasSelection() const { return selected_.has_value(); }
    qint64 selectedStationId() const { return selected_.value_or(-1); }
    QGeoCoordinate selectedCoordinate() const;
    bool selectionOpensLarge() const { return selectionOpensLarge_; }

    const std::optional<MapRegion>& visibleRegion() const { return visibleRegion_; }

    // The screen is shown: the camera goes to the search.
    Q_INVOKABLE void screenShown();
    // The user moved the camera, where the app had placed it: once it rests away from the
    // search, "Rechercher dans cette zone" is offered.
    Q_INVOKABLE void cameraMovedByUser() { cameraMovedByUser_ = true; }
    // The camera came to rest showing this region.
    Q_INVOKABLE void cameraRested(const QGeoCoordinate& center, double latitudeDelta,
                                  double longitudeDelta);
    // "Rechercher dans cette zone": a search of the visible region.
    // The zoom level the camera rested at: markers that would overlap there are clustered.
    // Until the first one every marker stands alone.
    Q_INVOKABLE void zoomRested(double zoomLevel);
    // Moves the camera in on the stations of the cluster led by that station.
    Q_INVOKABLE void zoomToCluster(qint64 stationId);
    Q_INVOKABLE void searchHere();
    Q_INVOKABLE void retry() { store_.reload(); }
    // A place chosen in the place search sheet.
    Q_INVOKABLE void choosePlace(const QGeoCoordinate& coordinate, const QString& name);
    // A marker tap opens that station's detail; closing the sheet clears it.
    Q_INVOKABLE void select(qint64 stationId, bool large = false);
    // Any station's detail, opened here: kept for its marker when the search does not hold it.
    void open(const Station& station, bool large);
    // The station whose detail another screen opened (a row of the list, a favourite): marked,
    // its detail not opened again.
    Q_INVOKABLE void showSelected(const QVariant& station);
    Q_INVOKABLE void clearSelection();
    // Opens the filters sheet, as its button does.
    void showFilters() { emit filtersRequested(); }
    // Opens the place search sheet with `text` typed in its field.
    void showPlaceSearch(const QString& text) { emit placeSearchRequested(text); }
    // The scale bar for a horizontal span of the map: the longest round distance (1, 2 or 5
    // times a power of ten metres) that fits in maxWidth pixels.
    Q_INVOKABLE daruvel::ScaleBar scaleBar(const QGeoCoordinate& left, const QGeoCoordinate& right,
                                           double spanWidth, double maxWidth) const;

signals:
    void changed();
    void selectionChanged();
    // Open the selected station's detail, at the large height when selectionOpensLarge.
    void detailRequested();
    void filtersRequested();
    void placeSearchRequested(const QString& text);
    // Move the camera, animated, to this region.
    void recenterRequested(const QGeoCoordinate& center, double latitudeDelta,
                           double longitudeDelta);

private:
    // Every value that `changed` covers. Each announcement rebinds every text and flag of the
    // screen, which costs far more than comparing them: a change of the store that leaves
    // them all as they were is not announced.
    struct Shown {
        QString placeText;
        bool hasPlaceName = false;
        int filterBadgeCount = 0;
        Status status = Status::WaitingForPosition;
        QString errorMessage;
        QString storedText;
        QString minText;
        QString averageText;
        QString maxText;
        int stationCount = 0;
        bool showsSearchHereButton = false;
        QGeoCoordinate circleCenter;
        double circleRadiusMeters = 0;
        QGeoCoordinate devicePosition;

        friend bool operator==(const Shown&, const Shown&) = default;
    };

    Shown shown() const;
    // Emits changed() unless what it covers is as last announced.
    void announce();
    void refresh();
    void recenter(Coordinate center);
    void setSelection(const Station& station, bool large);
    // That station of the store's last load; null when it holds none.
    const Station* searchStation(std::int64_t stationId) const;
    // The selected station, in the search or kept apart; null without one.
    const Station* selectedStation() const;
    void onSearchCenterChanged();
    void onFiltersChanged();

    StationStore& store_;
    MarkerListModel markers_;
    std::optional<Shown> announced_;
    std::optional<MapRegion> visibleRegion_;
    std::optional<std::int64_t> selected_;
    std::optional<Station> selectedApart_;  // the selected station, when the search lacks it
    // Since the app last placed the camera on the search.
    bool cameraMovedByUser_ = false;
    double zoomLevel_ = maxClusteredZoom;
    bool selectionOpensLarge_ = false;
    Coordinate observedCenter_;
    double observedRadiusKm_;
};

}  // namespace daruvel
