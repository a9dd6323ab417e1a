import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtLocation 5.15
import Daruvel 1.0

// The first tab: the stations as price markers around the search circle, the place and
// filters buttons with the fuel chips on top, the search-here button and the status bar below.
// A marker opens the station's detail in a sheet, or beside the map when the window is wide.
Page {
    id: screen

    readonly property MapScreenModel model: ScreenModels.map
    property bool detailBeside: false

    // A detail for the column beside the screens, of the station selected in `selection`.
    signal detailBesideRequested(var detailModel, var selection)

    function openPlaceSearch() {
        placeSheet.open()
    }

    objectName: "MapScreen"
    background: null

    // Before the map, which holds its own controls, so that Tab follows reading order; drawn
    // over it.
    Column {
        id: topInset

        z: 1

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 4
        spacing: 10

        Row {
            x: 16
            width: parent.width - 32
            spacing: 10

            AbstractButton {
                id: searchField

                objectName: "searchField"
                Accessible.name: "Rechercher un lieu : " + screen.model.placeText
                width: parent.width - filtersButton.width - parent.spacing
                height: filtersButton.height
                padding: 12
                onClicked: placeSheet.open()

                background: Rectangle {
                    radius: 14
                    color: Theme.material

                    FocusFrame { control: searchField; radius: parent.radius }
                }
                contentItem: RowLayout {
                    spacing: 8

                    SymbolIcon {
                        symbol: "magnifyingglass"
                        font.pixelSize: 20
                        color: Theme.secondary
                    }
                    Text {
                        objectName: "placeText"
                        Layout.fillWidth: true
                        text: screen.model.placeText
                        textFormat: Text.PlainText
                        font: Theme.body
                        color: screen.model.hasPlaceName ? Theme.primary : Theme.secondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    DemoMark {}
                }
            }

            AbstractButton {
                id: filtersButton

                objectName: "filtersButton"
                Accessible.name: "Filtres"
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                width: 46
                height: 46
                onClicked: filtersSheet.open()

                background: Rectangle {
                    radius: 14
                    color: Theme.material

                    FocusFrame { control: filtersButton; radius: parent.radius }
                }
                contentItem: SymbolIcon {
                    symbol: "line.3.horizontal.decrease"
                    font.pixelSize: Theme.title3.pixelSize + 4
                    font.weight: Font.DemiBold
                }

                Rectangle {
                    objectName: "filterBadge"
                    visible: screen.model.filterBadgeCount >= 1
                    x: parent.width - width + 6
                    y: -6
                    width: Math.max(height, badgeText.implicitWidth + 10)
                    height: badgeText.implicitHeight + 10
                    radius: height / 2
                    color: Theme.accent

                    Text {
                        id: badgeText

                        anchors.centerIn: parent
                        text: screen.model.filterBadgeCount
                        font.pixelSize: Theme.caption2.pixelSize
                        font.bold: true
                        color: "white"
                    }
                }
            }
        }

        FuelChips {
            width: parent.width
            height: implicitHeight
        }
    }

    StationMap {
        id: map

        mapName: "map"
        anchors.fill: parent
        // What the insets leave in view: the camera fits the search to it and the region
        // searched from it is the one a user sees.
        visibleArea: Qt.rect(0, topInset.y + topInset.height, width,
                             statusBar.y - topInset.y - topInset.height)
        markers: screen.model.markers
        coveringSheet: detailSheet
        revealedCoordinate: screen.model.selectedCoordinate
        onMarkerTapped: {
            if (memberCount > 1)
                screen.model.zoomToCluster(stationId)
            else
                screen.model.select(stationId)
        }
        onMovedByUser: screen.model.cameraMovedByUser()
        onCameraRested: screen.model.cameraRested(region.center, region.height, region.width)
        onZoomRested: screen.model.zoomRested(level)

        MapQuickItem {
            objectName: "devicePosition"
            visible: screen.model.devicePosition.isValid
            coordinate: screen.model.devicePosition
            anchorPoint.x: dot.width / 2
            anchorPoint.y: dot.height / 2
            sourceItem: Rectangle {
                id: dot

                width: 18
                height: 18
                radius: 9
                color: Theme.blue
                border.color: "white"
                border.width: 3
            }
        }

        MapCircle {
            objectName: "searchCircle"
            center: screen.model.circleCenter
            radius: screen.model.circleRadiusMeters
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.06)
            border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.5)
            border.width: 1
        }
    }

    Connections {
        target: screen.model

        function onRecenterRequested(center, latitudeDelta, longitudeDelta) {
            map.showRegion(center, latitudeDelta, longitudeDelta)
        }
        function onDetailRequested() {
            if (screen.detailBeside)
                screen.detailBesideRequested(
                    ScreenModels.stationDetail(screen.model.selectedStationId), screen.model)
            else
                detailSheet.openStation(screen.model.selectedStationId,
                                        screen.model.selectionOpensLarge)
        }
        function onFiltersRequested() {
            filtersSheet.open()
        }
        function onPlaceSearchRequested(text) {
            placeSheet.openTyped(text)
        }
    }

    AbstractButton {
        id: searchHereButton

        objectName: "searchHereButton"
        anchors.horizontalCenter: parent.horizontalCenter
        // Over the map, above its attribution.
        y: map.footTop - height
        visible: screen.model.showsSearchHereButton
        leftPadding: 14
        rightPadding: 14
        topPadding: 9
        bottomPadding: 9
        onClicked: screen.model.searchHere()

        background: Rectangle {
            radius: height / 2
            color: Theme.material

            FocusFrame { control: searchHereButton; radius: parent.radius }
        }
        text: "Rechercher dans cette zone"

        contentItem: Row {
            spacing: 6

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "arrow.clockwise"
                font.pixelSize: 17
                color: Theme.accent
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: searchHereButton.text
                font.pixelSize: Theme.subheadline.pixelSize
                font.weight: Font.DemiBold
                color: Theme.accent
            }
        }
    }

    MapStatusBar {
        id: statusBar

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        x: 16
        width: parent.width - 32
        model: screen.model
    }

    StationDetailSheet {
        id: detailSheet

        onClosed: screen.model.clearSelection()
    }

    FiltersSheet {
        id: filtersSheet
    }

    PlaceSearchView {
        id: placeSheet

        onChosen: screen.model.choosePlace(coordinate, name)
    }

    Component.onCompleted: Qt.callLater(screen.model.screenShown)
}
