import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtLocation 5.15
import Daruvel 1.0

// The "Sur mon trajet" tab: a departure and an arrival, the road between them on a map with
// the stations of its corridor, and those stations ranked by what a full tank costs with the
// detour. A row or a marker opens the station's detail, in a sheet or, when the window is
// wide, beside the screens.
Page {
    id: screen

    property bool detailBeside: false
    // The end the place search was opened for.
    property int searchedEnd: RouteScreenModel.Departure

    signal detailBesideRequested(var detailModel)

    function openDetail(stationId) {
        const detail = ScreenModels.stationDetailOf(TripModel.station(stationId))
        if (detailBeside)
            detailBesideRequested(detail)
        else
            detailSheet.openDetail(detail, false)
    }
    function searchPlace(end) {
        searchedEnd = end
        placeSheet.open()
    }

    objectName: "RouteScreen"
    background: Rectangle { color: Theme.background }

    header: NavigationHeader { title: "Sur mon trajet" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Column {
            id: form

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

            // The compute button turns into "Réessayer", so the message offers no retry of its own.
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

            Text {
                objectName: "straightLine"
                visible: TripModel.straightLineText !== ""
                x: 16
                width: parent.width - 32
                text: TripModel.straightLineText
                textFormat: Text.PlainText
                font: Theme.footnote
                color: Theme.orange
                wrapMode: Text.Wrap
            }
        }

        StationMap {
            id: map

            mapName: "routeMap"
            visible: TripModel.path.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(screen.height * 0.3, 320)
            // Drawn over nothing outside its bounds, whatever its items' size.
            clip: true
            // The trip's map is a strip above its list: no controls of its own.
            controlsVisible: false
            // Room for the markers, which stand above their stations.
            regionMargin: 48
            markers: TripModel.markers
            onMarkerTapped: screen.openDetail(stationId)
            onZoomRested: TripModel.zoomRested(level)

            MapPolyline {
                objectName: "routeLine"
                path: TripModel.path
                line.width: 4
                line.color: Theme.blue
            }
        }

        Connections {
            target: TripModel

            function onRegionRequested(center, latitudeDelta, longitudeDelta) {
                map.showRegion(center, latitudeDelta, longitudeDelta)
            }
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

    PlaceSearchView {
        id: placeSheet

        offersMyLocation: false
        onChosen: TripModel.choosePlace(screen.searchedEnd, coordinate, name)
    }

    StationDetailSheet {
        id: detailSheet
    }
}
