import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import Daruvel 1.0

// Stations as price markers on the app's tiles, the tiles' attribution at the foot of the area
// in view and the map's controls at its top. What a screen declares inside goes onto the map
// itself (its search circle, its route line); showRegion moves the camera, and the screen
// hears when it rests.
Item {
    id: stationMap

    // A MarkerListModel.
    property alias markers: markerView.model
    // The map item's own name, by which tests find it.
    property alias mapName: map.objectName
    // What the screen's insets leave in view, the whole map by default: regions are fitted to
    // it, the controls and the attribution keep inside it.
    property alias visibleArea: map.visibleArea
    // Room kept around a region shown, in pixels.
    property real regionMargin: 0
    property alias controlsVisible: controls.visible
    // The visible area, or the whole map when none is set.
    readonly property rect shownArea: visibleArea.width > 0 && visibleArea.height > 0
                                      ? visibleArea : Qt.rect(0, 0, width, height)
    // Where a screen's own overlays at the foot of the area in view end: above the attribution.
    readonly property real footTop: (attribution.visible ? attribution.y
                                                         : shownArea.y + shownArea.height) - 8
    default property alias mapItems: map.data

    // A tap on a marker, of one station or of a cluster of them.
    signal markerTapped(var stationId, int memberCount)
    // The camera came to rest showing this region.
    signal cameraRested(var region)
    // The zoom level to cluster the markers for: once the camera rests, and at once when
    // showRegion sets it.
    signal zoomRested(real level)

    function showRegion(center, latitudeDelta, longitudeDelta) {
        map.pendingRegion = QtPositioning.rectangle(center, longitudeDelta, latitudeDelta)
        map.fitPendingRegion()
    }

    Map {
        id: map

        // A region asked for before the map was ready and laid out (a page not placed yet) is
        // fitted once it is.
        property var pendingRegion: null

        function fitPendingRegion() {
            if (!pendingRegion || !mapReady || width <= 0 || height <= 0)
                return
            fitViewportToGeoShape(pendingRegion, stationMap.regionMargin)
            pendingRegion = null
            // Set by the app rather than a gesture, the zoom is final: cluster for it now.
            stationMap.zoomRested(zoomLevel)
        }

        anchors.fill: parent
        color: Theme.background
        // The attribution is drawn over the map instead, where it stays readable.
        copyrightsVisible: false
        plugin: Plugin {
            name: ScreenModels.tiles.pluginName

            // Tiles from the app's own providers repository, into a bounded cache of their own.
            PluginParameter { name: "osm.mapping.providersrepository.address"; value: ScreenModels.tiles.providersAddress }
            PluginParameter { name: "osm.mapping.cache.directory"; value: ScreenModels.tiles.cacheDirectory }
            PluginParameter { name: "osm.mapping.cache.disk.size"; value: ScreenModels.tiles.cacheBytes }
            PluginParameter { name: "osm.useragent"; value: ScreenModels.tiles.userAgent }
        }

        // The street map of the providers repository, or the plain background's one type.
        onSupportedMapTypesChanged: {
            for (let i = 0; i < supportedMapTypes.length; ++i) {
                if (supportedMapTypes[i].style === MapType.StreetMap
                    || supportedMapTypes[i].style === MapType.CustomMap)
                    activeMapType = supportedMapTypes[i]
            }
        }

        onMapReadyChanged: fitPendingRegion()

        // The camera rests once it stops moving for a while.
        onCenterChanged: restTimer.restart()
        onZoomLevelChanged: restTimer.restart()
        onWidthChanged: {
            fitPendingRegion()
            restTimer.restart()
        }
        onHeightChanged: {
            fitPendingRegion()
            restTimer.restart()
        }
        onVisibleAreaChanged: restTimer.restart()

        Timer {
            id: restTimer

            interval: 300
            onTriggered: {
                const region = map.visibleRegion.boundingGeoRectangle()
                if (region.isValid)
                    stationMap.cameraRested(region)
                stationMap.zoomRested(map.zoomLevel)
            }
        }

        MapItemView {
            id: markerView

            // Over what the screen draws on the map: its circle, its line.
            z: 1
            // Every marker in the same frame: built a few at a time, the first frames showed
            // only some of them.
            incubateDelegates: false

            delegate: MapQuickItem {
                coordinate: model.coordinate
                anchorPoint.x: priceMarker.width / 2
                anchorPoint.y: priceMarker.height
                z: model.stackOrder
                sourceItem: PriceMarker {
                    id: priceMarker

                    objectName: "marker_" + model.stationId
                    priceText: model.priceText
                    color: model.color
                    isBest: model.isBest
                    isSelected: model.isSelected
                    memberCount: model.memberCount
                    accessibleName: model.title
                    onTapped: stationMap.markerTapped(model.stationId, model.memberCount)
                }
            }
        }
    }

    MapControls {
        id: controls

        anchors.right: parent.right
        anchors.rightMargin: 12
        y: stationMap.shownArea.y + 12
        map: map
        model: ScreenModels.map
    }

    MapAttribution {
        id: attribution

        x: 16
        y: stationMap.shownArea.y + stationMap.shownArea.height - 8 - height
        width: parent.width - 32
    }
}
