import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtLocation 5.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// The "Sur mon trajet" tab: a departure and an arrival, the road between them on a map with
// its ends and the stations of its corridor, and those stations ranked by what a full tank
// costs with the detour. A row or a marker opens the station's detail, in a sheet or, when
// the window is wide, beside the screens. On a phone the map is a strip above the list and
// the form folds into one line once the trip is computed; on a wide window the map takes the
// width beside the form and the list.
Page {
    id: screen

    property bool wide: false
    // The end the place search was opened for.
    property int searchedEnd: RouteScreenModel.Departure
    readonly property bool folded: TripModel.formFolded && !wide
    readonly property bool hasTrip: TripModel.path.length > 0

    // A detail for the column beside the screens, of the station selected in `selection`.
    signal detailBesideRequested(var detailModel, var selection)

    // The station's detail with the trip's figures, its marker selected.
    function openDetail(stationId) {
        const detail = ScreenModels.stationDetailOf(TripModel.station(stationId), TripModel.figures)
        if (!detail)
            return
        TripModel.select(stationId)
        if (wide)
            detailBesideRequested(detail, TripModel)
        else
            detailSheet.openDetail(detail, false)
    }
    function searchPlace(end) {
        searchedEnd = end
        placeSheet.open()
    }

    objectName: "RouteScreen"
    background: Rectangle { color: Theme.background }

    header: NavigationHeader {
        title: "Sur mon trajet"
        subtitle: TripModel.stationCountText
    }

    ColumnLayout {
        id: side

        width: screen.wide ? Kirigami.Units.gridUnit * 24 : parent.width
        height: parent.height
        spacing: 0

        Column {
            id: form

            visible: !screen.folded
            Layout.fillWidth: true
            spacing: 12
            bottomPadding: 12

            FormSection {
                x: 16
                width: parent.width - 32

                Repeater {
                    model: [
                        {end: RouteScreenModel.Departure, label: "Départ",
                         text: TripModel.departureText},
                        {end: RouteScreenModel.Arrival, label: "Arrivée",
                         text: TripModel.arrivalText}
                    ]

                    RowLayout {
                        width: parent.width
                        spacing: 0

                        PlaceRow {
                            objectName: modelData.end === RouteScreenModel.Departure
                                        ? "departureField" : "arrivalField"
                            Layout.fillWidth: true
                            Accessible.name: modelData.label + " : " + modelData.text
                            symbol: "mappin.and.ellipse"
                            title: modelData.text
                            subtitle: modelData.label
                            onClicked: screen.searchPlace(modelData.end)
                        }
                        SymbolButton {
                            objectName: modelData.end === RouteScreenModel.Departure
                                        ? "departureMyPosition" : "arrivalMyPosition"
                            Accessible.name: modelData.label + " : Ma position"
                            Layout.rightMargin: 6
                            symbol: "location.fill"
                            ToolTip.visible: hovered
                            ToolTip.text: "Ma position"
                            onClicked: TripModel.chooseMyPosition(modelData.end)
                        }
                    }
                }
            }

            TextButton {
                objectName: "computeButton"
                x: 16
                width: parent.width - 32
                text: TripModel.computeText
                enabled: TripModel.canCompute
                highlighted: true
                font.capitalization: Font.MixedCase
                onClicked: TripModel.compute()
            }

            BusyIndicator {
                objectName: "routeIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                running: TripModel.loading
                visible: running
            }

            // The compute button turns into "Réessayer" where trying again may help, so the
            // message offers no retry of its own.
            ErrorMessage {
                objectName: "routeError"
                x: 16
                width: parent.width - 32
                text: TripModel.error
            }

            Text {
                objectName: "routeSummary"
                visible: TripModel.summaryText !== ""
                x: 16
                width: parent.width - 32
                text: TripModel.summaryText
                font: Theme.headline
                color: Theme.primary
                elide: Text.ElideRight
            }
        }

        // The computed trip in one line, which unfolds the form again.
        PressableRow {
            id: foldedForm

            objectName: "foldedForm"
            visible: screen.folded
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            Accessible.name: "Modifier le trajet : " + TripModel.tripTitle
            leftPadding: 16
            rightPadding: 16
            onClicked: TripModel.unfoldForm()

            background: Rectangle {
                radius: 10
                color: Theme.card
            }
            contentItem: RowLayout {
                spacing: 12

                Column {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        width: parent.width
                        text: TripModel.tripTitle
                        textFormat: Text.PlainText
                        font: Theme.headline
                        color: Theme.primary
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: TripModel.summaryText
                        font: Theme.subheadline
                        color: Theme.secondary
                        elide: Text.ElideRight
                    }
                }
                Text {
                    text: "Modifier"
                    font: Theme.body
                    color: Theme.accent
                }
            }
        }

        Text {
            objectName: "straightLine"
            visible: TripModel.straightLineText !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            text: TripModel.straightLineText
            textFormat: Text.PlainText
            font: Theme.footnote
            color: Theme.orange
            wrapMode: Text.Wrap
        }

        // Where the map lies on a phone: a strip above the list.
        Item {
            id: mapSlot

            visible: !screen.wide && screen.hasTrip
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(screen.height * (screen.folded ? 0.38 : 0.3), 360)
        }

        Text {
            objectName: "routeEmpty"
            visible: TripModel.emptyText !== ""
            Layout.fillWidth: true
            Layout.margins: 16
            text: TripModel.emptyText
            font: Theme.footnote
            color: Theme.secondary
            wrapMode: Text.Wrap
        }

        // Tab reaches the rows, the arrows move in them, Enter opens one.
        KeyboardListView {
            id: list

            objectName: "routeList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: TripModel.rows
            clip: true

            delegate: StationRowDelegate {
                row: model
                onClicked: screen.openDetail(model.stationId)
            }
        }
    }

    Kirigami.Separator {
        visible: screen.wide
        x: side.width
        height: parent.height
    }

    // Before a trip, a wide window's map side says what comes there.
    Kirigami.PlaceholderMessage {
        visible: screen.wide && !screen.hasTrip
        x: side.width + Kirigami.Units.gridUnit * 2
        width: parent.width - x - Kirigami.Units.gridUnit * 2
        anchors.verticalCenter: parent.verticalCenter
        icon.name: Icons.themeName("car.fill")
        text: "Choisissez un départ et une arrivée"
    }

    StationMap {
        id: map

        mapName: "routeMap"
        visible: screen.hasTrip
        x: screen.wide ? side.width + 1 : mapSlot.x
        y: screen.wide ? 0 : mapSlot.y
        width: screen.wide ? parent.width - x : mapSlot.width
        height: screen.wide ? parent.height : mapSlot.height
        // Drawn over nothing outside its bounds, whatever its items' size.
        clip: true
        // Resized, it shows the whole road again.
        keepsRegion: true
        // Beside the list it has room for its controls; a strip above it has none.
        controlsVisible: screen.wide
        // Room for the markers, which stand above their stations.
        regionMargin: 48
        markers: TripModel.markers
        coveringSheet: detailSheet
        revealedCoordinate: TripModel.selectedCoordinate
        onMarkerTapped: screen.openDetail(stationId)
        onZoomRested: TripModel.zoomRested(level)

        MapPolyline {
            objectName: "routeLine"
            path: TripModel.path
            line.width: 4
            line.color: Theme.blue
        }
        MapQuickItem {
            objectName: "departurePin"
            z: 1
            visible: coordinate.isValid
            coordinate: TripModel.departurePin
            anchorPoint.x: departureDot.width / 2
            anchorPoint.y: departureDot.height / 2
            sourceItem: Rectangle {
                id: departureDot

                width: 16
                height: 16
                radius: 8
                color: "white"
                border.color: Theme.blue
                border.width: 4
            }
        }
        MapQuickItem {
            objectName: "arrivalPin"
            z: 1
            visible: coordinate.isValid
            coordinate: TripModel.arrivalPin
            anchorPoint.x: arrivalDot.width / 2
            anchorPoint.y: arrivalDot.height / 2
            sourceItem: Rectangle {
                id: arrivalDot

                width: 18
                height: 18
                radius: 9
                color: Theme.blue
                border.color: "white"
                border.width: 3
            }
        }
    }

    Connections {
        target: TripModel

        function onRegionRequested(center, latitudeDelta, longitudeDelta) {
            map.showRegion(center, latitudeDelta, longitudeDelta)
        }
        function onTripArrived() {
            list.currentIndex = -1
            list.positionViewAtBeginning()
        }
    }

    PlaceSearchView {
        id: placeSheet

        offersMyLocation: false
        onChosen: TripModel.choosePlace(screen.searchedEnd, coordinate, name)
    }

    StationDetailSheet {
        id: detailSheet

        onClosed: TripModel.clearSelection()
    }
}
