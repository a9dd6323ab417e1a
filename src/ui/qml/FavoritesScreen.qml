import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// The "Favoris" tab: the favourite stations wherever they are, cheapest first, fetched each
// time the tab shows. A row opens the detail, pushed here or, when the window is wide, beside
// the screens; "Retirer" (swipe left, or the row's button) removes the favourite. The price
// alerts follow.
StackView {
    id: stack

    property bool detailBeside: false

    // A detail for the column beside the screens, of the station selected in `selection`.
    signal detailBesideRequested(var detailModel, var selection)

    // The detail, its station marked on the map.
    function openDetail(row) {
        const station = FavoritesModel.station(row)
        const detail = ScreenModels.stationDetailOf(station)
        if (!detail)
            return
        ScreenModels.map.showSelected(station)
        if (detailBeside)
            detailBesideRequested(detail, ScreenModels.map)
        else
            stack.push(Qt.resolvedUrl("PushedDetail.qml"), {model: detail})
    }

    objectName: "FavoritesScreen"

    // The tab layout shows only the current tab: fetching runs while this one is on display.
    // The alerts are read again too, for what the timer's checks saw meanwhile.
    onVisibleChanged: {
        FavoritesModel.active = visible
        if (visible)
            Alerts.reload()
    }
    Component.onCompleted: FavoritesModel.active = visible

    initialItem: Page {
        background: Rectangle { color: Theme.background }

        header: NavigationHeader {
            title: "Favoris"

            SymbolButton {
                objectName: "refreshButton"
                Accessible.name: "Actualiser"
                symbol: "arrow.clockwise"
                onClicked: FavoritesModel.loadFavorites()
            }
        }

        RefreshableListView {
            id: list

            objectName: "favoritesList"
            anchors.fill: parent
            model: FavoritesModel.rows
            refreshing: FavoritesModel.loading && count > 0
            onRefreshRequested: FavoritesModel.loadFavorites()

            header: Column {
                width: list.width
                spacing: 12
                bottomPadding: 6

                FuelChips {
                    width: parent.width
                    height: implicitHeight + 8
                }

                Column {
                    objectName: "emptyState"
                    visible: FavoritesModel.showsEmptyState
                    x: Kirigami.Units.gridUnit * 2
                    width: parent.width - x * 2
                    topPadding: Kirigami.Units.gridUnit * 3
                    spacing: Kirigami.Units.largeSpacing

                    // Drawn in the scheme's colour: the message's own icon keeps the theme's
                    // dark strokes, which vanish on a dark background.
                    SymbolIcon {
                        objectName: "emptyStateIcon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        symbol: "star"
                        font.pixelSize: Math.round(Kirigami.Units.iconSizes.huge * 1.5)
                        color: Theme.secondary
                    }
                    Kirigami.PlaceholderMessage {
                        width: parent.width
                        text: "Aucun favori"
                        explanation: "Touchez l'étoile sur une station pour suivre ses prix ici."
                    }
                }

                ErrorMessage {
                    objectName: "favoritesError"
                    visible: FavoritesModel.hasError
                    x: 16
                    width: parent.width - 32
                    text: FavoritesModel.error
                }
            }

            footer: Item {
                width: list.width
                height: alerts.visible ? alerts.implicitHeight + 40 : 0

                AlertsSection {
                    id: alerts

                    x: 16
                    y: 24
                    width: parent.width - 32
                }
            }

            delegate: StationRowDelegate {
                row: model
                removeText: "Retirer"
                removeSymbol: "star.slash"
                onClicked: stack.openDetail(index)
                onRemoveRequested: FavoritesModel.remove(index)
            }
        }

        BusyIndicator {
            objectName: "favoritesIndicator"
            anchors.centerIn: parent
            running: FavoritesModel.showsIndicator
            visible: running
        }
    }
}
