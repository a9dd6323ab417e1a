import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import Daruvel 1.0

// Stations as price markers on the app's tiles, the tiles' attribution at the foot of the area
// in view and the map's controls at its top. What a screen declares inside goes onto the map
// itself, under the markers (its search circle, its route line); showRegion moves the camera,
// and the screen hears when it rests. Grown or narrowed from its right edge, as when a column
// beside it opens or closes, the map keeps what it shows in place.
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
    // Resized, the map shows the region last asked for again rather than keeping its content
    // in place.
    property bool keepsRegion: false
    property alias controlsVisible: controls.visible
    // A point to bring into view (the selected station), once the map rests from what the
    // selection changed around it, or once shown again; the camera goes back once it is
    // invalid, unless the user moved it meanwhile.
    property var revealedCoordinate: QtPositioning.coordinate()
    // A sheet over the map's lower part while it shows (a station's detail): what is revealed
    // shows above it.
    property var coveringSheet: null
    readonly property rect revealArea: {
        const sheet = coveringSheet
        if (!sheet || !sheet.visible || !sheet.parent)
            return shownArea
        const sheetTop = mapFromItem(null, 0, sheet.parent.height - sheet.height).y
        return Qt.rect(shownArea.x, shownArea.y, shownArea.width,
                       Math.min(shownArea.height, sheetTop - shownArea.y))
    }
    // The visible area, or the whole map when none is set.
    readonly property rect shownArea: visibleArea.width > 0 && visibleArea.height > 0
                                      ? visibleArea : Qt.rect(0, 0, width, height)
    // Where a screen's own overlays at the foot of the area in view end: above the attribution.
    readonly property real footTop: (attribution.visible ? attribution.y
                                                         : shownArea.y + shownArea.height) - 8
    default property alias mapItems: map.data

    // A tap on a marker, of one station or of a cluster of them.
    signal markerTapped(var stationId, int memberCount)
    // The user moved the camera (a drag, a flick, a pinch, the wheel, their position's
    // button) rather than the app.
    signal movedByUser()
    // The camera came to rest showing this region.
    signal cameraRested(var region)
    // The zoom level to cluster the markers for: once the camera rests, and at once when
    // showRegion sets it.
    signal zoomRested(real level)

    function showRegion(center, latitudeDelta, longitudeDelta) {
        map.shownRegion = QtPositioning.rectangle(center, longitudeDelta, latitudeDelta)
        map.pendingRegion = map.shownRegion
        map.fitPendingRegion()
    }

    function revealLater() {
        if (!revealedCoordinate.isValid || !visible)
            return
        map.pendingReveal = revealedCoordinate
        restTimer.restart()
    }

    onRevealedCoordinateChanged: {
        if (revealedCoordinate.isValid)
            revealLater()
        else
            map.undoReveal()
    }
    onVisibleChanged: revealLater()
    onMovedByUser: map.revealShift = null

    Map {
        id: map

        // A region asked for before the map was ready and laid out (a page not placed yet) is
        // fitted once it is.
        property var pendingRegion: null
        property var shownRegion: null
        property var pendingReveal: null
        // How far revealing moved the camera, in degrees, while the user has not moved it.
        property var revealShift: null
        // The width the content was last placed for.
        property real placedWidth: 0
        // Set while the app moves the camera itself.
        property bool placing: false

        function place(move) {
            placing = true
            move()
            placing = false
        }
        function fitPendingRegion() {
            if (!pendingRegion || !mapReady || width <= 0 || height <= 0)
                return
            const region = pendingRegion
            place(() => fitViewportToGeoShape(region, stationMap.regionMargin))
            pendingRegion = null
            // Set by the app rather than a gesture, the zoom is final: cluster for it now.
            stationMap.zoomRested(zoomLevel)
        }
        // Qt keeps the centre of a resized map: moved east by half the change, the content
        // stays where it was drawn from the left edge. Reckoned on the Web Mercator world of
        // 256-pixel tiles rather than through the map, which projects at the old width still.
        function keepContentPlaced() {
            if (!mapReady || placedWidth <= 0 || width <= 0 || bearing !== 0)
                return
            const degreesPerPixel = 360 / (256 * Math.pow(2, zoomLevel))
            const shifted = QtPositioning.coordinate(
                center.latitude, center.longitude + (width - placedWidth) / 2 * degreesPerPixel)
            place(() => center = shifted)
        }
        // Centres the point, and the marker standing above it, in the area left in view when it
        // lies outside it; whether it had to.
        function reveal(coordinate) {
            const area = stationMap.revealArea
            const marker = 48
            if (area.width < 2 * marker || area.height < 2 * marker)
                return false
            const point = fromCoordinate(coordinate, false)
            if (isNaN(point.x) || isNaN(point.y))
                return false
            const inside = point.x >= area.x + marker / 2 && point.x <= area.x + area.width - marker / 2
                && point.y >= area.y + marker && point.y <= area.y + area.height
            if (inside)
                return false
            const dx = point.x - (area.x + area.width / 2)
            const dy = point.y - (area.y + (area.height + marker) / 2)
            // Numbers: a coordinate read from the map follows the map.
            const before = {latitude: center.latitude, longitude: center.longitude}
            const shown = toCoordinate(Qt.point(width / 2 + dx, height / 2 + dy), false)
            place(() => center = shown)
            const shift = revealShift || {latitude: 0, longitude: 0}
            revealShift = {latitude: shift.latitude + center.latitude - before.latitude,
                           longitude: shift.longitude + center.longitude - before.longitude}
            return true
        }
        function undoReveal() {
            if (!revealShift)
                return
            const back = QtPositioning.coordinate(center.latitude - revealShift.latitude,
                                                  center.longitude - revealShift.longitude)
            revealShift = null
            place(() => center = back)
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

        onMapReadyChanged: {
            fitPendingRegion()
            placedWidth = width
        }

        // The camera rests once it stops moving for a while.
        onCenterChanged: {
            if (!placing)
                stationMap.movedByUser()
            restTimer.restart()
        }
        onZoomLevelChanged: restTimer.restart()
        onWidthChanged: {
            if (stationMap.keepsRegion)
                pendingRegion = shownRegion
            if (pendingRegion)
                fitPendingRegion()
            else
                keepContentPlaced()
            // A layout passing through no width leaves the content where it was.
            if (width > 0)
                placedWidth = width
            restTimer.restart()
        }
        onHeightChanged: {
            if (stationMap.keepsRegion)
                pendingRegion = shownRegion
            fitPendingRegion()
            restTimer.restart()
        }
        onVisibleAreaChanged: restTimer.restart()

        Timer {
            id: restTimer

            interval: 300
            onTriggered: {
                // Once the map shows its region, not before: moved to show the point, the
                // camera rests anew.
                if (map.pendingReveal && map.mapReady && !map.pendingRegion) {
                    const reveal = map.pendingReveal
                    map.pendingReveal = null
                    if (map.reveal(reveal))
                        return
                }
                const region = map.visibleRegion.boundingGeoRectangle()
                if (region.isValid)
                    stationMap.cameraRested(region)
                stationMap.zoomRested(map.zoomLevel)
            }
        }

        MapItemView {
            id: markerView

            // Over what the screen draws on the map: its circle, its line, its pins.
            z: 2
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
        maximumWidth: parent.width - 32
    }
}
