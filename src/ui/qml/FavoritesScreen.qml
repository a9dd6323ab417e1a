import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// The "Favoris" tab: the favourite stations wherever they are, cheapest first, fetched each
// time the tab shows. A row opens the detail; "Retirer" (swipe left, or the row's button)
// removes the favourite.
StackView {
    id: stack

    objectName: "FavoritesScreen"

    // The tab layout shows only the current tab: fetching runs while this one is on display.
    onVisibleChanged: FavoritesModel.active = visible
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

                Item {
                    objectName: "emptyState"
                    visible: FavoritesModel.showsEmptyState
                    width: parent.width
                    height: emptyMessage.implicitHeight + Kirigami.Units.gridUnit * 3

                    Kirigami.PlaceholderMessage {
                        id: emptyMessage

                        anchors.bottom: parent.bottom
                        x: Kirigami.Units.gridUnit * 2
                        width: parent.width - x * 2
                        // The app's colours, which follow the scheme.
                        Kirigami.Theme.inherit: false
                        Kirigami.Theme.textColor: Theme.primary
                        icon.name: Icons.themeName("star")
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

            delegate: SwipeDelegate {
                id: row

                width: list.width
                topPadding: 8
                bottomPadding: 8
                leftPadding: 16
                // Room for the remove button while it shows, so it never sits on the price.
                rightPadding: removeButton.visible ? removeButton.width + 12 : 16
                background: Rectangle { color: Theme.card }
                Accessible.name: model.address + ", " + model.priceText
                onClicked: stack.push(detailPage,
                                      {model: ScreenModels.stationDetailOf(FavoritesModel.station(index))})
                swipe.onCompleted: FavoritesModel.remove(index)

                contentItem: StationRow {
                    address: model.address
                    cityLine: model.cityLine
                    distanceText: model.distanceText
                    is24h: model.is24h
                    isHighway: model.isHighway
                    ageText: model.ageText
                    hasPrice: model.hasPrice
                    priceText: model.priceText
                    priceColor: model.priceColor
                    deltaText: model.deltaText
                    deltaColor: model.deltaColor
                    shortage: model.shortage
                    realCostText: model.realCostText
                }

                swipe.right: Rectangle {
                    width: parent.width
                    height: parent.height
                    color: Theme.red

                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        SymbolIcon { symbol: "star.slash"; color: "white"; font.pixelSize: 20 }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Retirer"
                            font: Theme.body
                            color: "white"
                        }
                    }
                }

                // The same removal without a swipe, for a mouse.
                ToolButton {
                    id: removeButton

                    objectName: "removeButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    padding: 0
                    topInset: 0
                    bottomInset: 0
                    text: "Retirer"
                    visible: row.hovered && row.swipe.position === 0
                    ToolTip.visible: hovered
                    ToolTip.text: "Retirer"
                    onClicked: FavoritesModel.remove(index)

                    contentItem: SymbolIcon { symbol: "star.slash"; font.pixelSize: 16; color: Theme.red }
                }
            }
        }

        BusyIndicator {
            objectName: "favoritesIndicator"
            anchors.centerIn: parent
            running: FavoritesModel.showsIndicator
            visible: running
        }
    }

    Component {
        id: detailPage

        PushedDetail {
            onBack: stack.pop()
        }
    }
}
