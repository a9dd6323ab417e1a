import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// The "Liste" tab: fuel chips, sort, the price spread, then the stations ranked, narrowed by
// the search field. A row opens the station's detail, pushed here or, when the window is wide,
// beside the screens; pulling down reloads. Arrow keys move in the list, Enter opens a row.
StackView {
    id: stack

    property bool detailBeside: false

    // A detail for the column beside the screens, of the station selected in `selection`.
    signal detailBesideRequested(var detailModel, var selection)

    function openPlaceSearch() {
        placeSearch.open()
    }
    // The detail, its station marked on the map.
    function openDetail(stationId) {
        const detail = ScreenModels.stationDetail(stationId)
        if (!detail)
            return
        ScreenModels.map.showSelected(detail.station)
        if (detailBeside)
            detailBesideRequested(detail, ScreenModels.map)
        else
            stack.push(Qt.resolvedUrl("PushedDetail.qml"), {model: detail})
    }

    objectName: "StationListScreen"

    initialItem: Page {
        background: Rectangle { color: Theme.background }

        header: Column {
            NavigationHeader {
                width: parent.width
                title: "Stations"

                leading: SymbolButton {
                    objectName: "placeSearchButton"
                    Accessible.name: "Rechercher un lieu"
                    symbol: "mappin.and.ellipse"
                    onClicked: placeSearch.open()
                }

                SymbolButton {
                    objectName: "refreshButton"
                    Accessible.name: "Actualiser"
                    symbol: "arrow.clockwise"
                    onClicked: StationListModel.reload()
                }
                SymbolButton {
                    objectName: "filtersButton"
                    Accessible.name: "Filtres"
                    symbol: StationListModel.filterSymbol
                    onClicked: filtersSheet.open()
                }
            }

            Rectangle {
                width: parent.width
                height: queryField.implicitHeight + 8
                color: Theme.background

                TextField {
                    id: queryField

                    objectName: "queryField"
                    x: 16
                    width: parent.width - 32
                    placeholderText: "Filtrer par adresse, ville…"
                    Accessible.name: placeholderText
                    text: StationListModel.query
                    font: Theme.body
                    onTextEdited: StationListModel.query = text
                }
            }
        }

        RefreshableListView {
            id: list

            objectName: "stationList"
            anchors.fill: parent
            model: StationListModel.rows
            refreshing: StationStore.isLoading && count > 0
            onRefreshRequested: StationListModel.reload()
            // Shown, or made already in view, the list takes the keys, so the arrows move in it
            // at once.
            onVisibleChanged: if (visible) forceActiveFocus()
            Component.onCompleted: if (visible) forceActiveFocus()

            header: Column {
                width: list.width
                spacing: 12
                bottomPadding: 6

                FuelChips {
                    width: parent.width
                    height: implicitHeight + 8
                }

                FormSection {
                    PickerRow {
                        objectName: "sortPicker"
                        label: "Trier par"
                        options: StationListModel.sortLabels
                        currentIndex: StationListModel.sortIndex
                        onActivated: StationListModel.sortIndex = index
                    }
                }

                FormSection {
                    objectName: "statsSection"
                    visible: StationListModel.hasStats

                    RowLayout {
                        x: 16
                        width: parent.width - 32
                        height: 52

                        StatPill { title: "Min"; value: StationListModel.minText; color: Theme.green }
                        Item { Layout.fillWidth: true }
                        StatPill {
                            title: "Moyenne"
                            value: StationListModel.averageText
                            color: Theme.orange
                        }
                        Item { Layout.fillWidth: true }
                        StatPill { title: "Max"; value: StationListModel.maxText; color: Theme.red }
                    }
                    Text {
                        objectName: "spreadText"
                        x: 16
                        width: parent.width - 32
                        height: implicitHeight + 16
                        verticalAlignment: Text.AlignVCenter
                        text: StationListModel.spreadText
                        textFormat: Text.MarkdownText
                        font: Theme.footnote
                        color: Theme.primary
                        wrapMode: Text.Wrap
                    }
                }

                Text {
                    objectName: "sectionHeader"
                    x: 16
                    text: StationListModel.headerText
                    textFormat: Text.PlainText
                    font: Theme.footnote
                    color: Theme.secondary
                }

                RowLayout {
                    objectName: "loadingRow"
                    visible: StationListModel.showsLoadingRow
                    x: 16
                    spacing: 8

                    BusyIndicator { Layout.preferredWidth: 24; Layout.preferredHeight: 24 }
                    Text { text: "Chargement…"; font: Theme.body; color: Theme.primary }
                }

                ErrorMessage {
                    objectName: "errorRow"
                    x: 16
                    width: parent.width - 32
                    text: StationListModel.errorMessage
                    canRetry: true
                    onRetry: StationListModel.reload()
                }
            }

            delegate: StationRowDelegate {
                row: model
                onClicked: {
                    list.currentIndex = index
                    stack.openDetail(model.stationId)
                }
            }
        }
    }

    Connections {
        target: StationListModel

        function onDetailRequested(stationId) {
            stack.openDetail(stationId)
        }
    }

    PlaceSearchView {
        id: placeSearch

        onChosen: StationListModel.choosePlace(coordinate, name)
    }

    FiltersSheet {
        id: filtersSheet
    }
}
