import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// One station in full: address and badges, the chosen fuel's price and costs, all six prices,
// the ways there, hours, services and the source. Shares it, makes a price alert of it and
// stars it from the toolbar, which leads with the way back when the detail is pushed on a
// screen's stack, and ends with a close button when the detail is a column beside the screens.
Page {
    id: view

    property StationDetailModel model
    property bool canGoBack: false
    property bool closable: false

    signal back()
    signal closeRequested()

    objectName: "StationDetailView"
    background: Rectangle { color: Theme.background }

    header: ToolBar {
        Material.background: Theme.background
        Material.elevation: 0

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: view.canGoBack ? 4 : 16
            anchors.rightMargin: 4

            ToolButton {
                objectName: "backButton"
                visible: view.canGoBack
                text: "‹ Retour"
                font.pixelSize: Theme.body.pixelSize
                font.capitalization: Font.MixedCase
                Material.foreground: Theme.accent
                onClicked: view.back()
            }
            Label {
                objectName: "detailTitle"
                text: view.model ? view.model.title : ""
                textFormat: Text.PlainText
                font: Theme.headline
                elide: Label.ElideRight
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "shareButton"
                Accessible.name: "Partager"
                onClicked: view.model.share()

                contentItem: SymbolIcon { symbol: "square.and.arrow.up"; color: Theme.accent }
            }
            ToolButton {
                objectName: "createAlertButton"
                visible: Alerts.available
                Accessible.name: "Créer une alerte"
                onClicked: alertForm.edit(Alerts.draftFor(view.model.station))

                contentItem: SymbolIcon { symbol: "bell"; color: Theme.accent }
            }
            ToolButton {
                objectName: "favoriteButton"
                Accessible.name: "Favori"
                Accessible.checkable: true
                Accessible.checked: view.model ? view.model.isFavorite : false
                onClicked: view.model.toggleFavorite()

                contentItem: SymbolIcon {
                    symbol: view.model ? view.model.favoriteSymbol : "star"
                    color: Theme.yellow
                }
            }
            ToolButton {
                objectName: "closeButton"
                visible: view.closable
                Accessible.name: "Fermer"
                onClicked: view.closeRequested()

                contentItem: SymbolIcon { symbol: "xmark"; color: Theme.accent }
            }
        }
    }

    ToolTip {
        id: shareConfirmation

        objectName: "shareConfirmation"
        x: (view.width - width) / 2
        y: 8
        timeout: 2000
    }

    Connections {
        target: view.model

        function onShared(confirmation) {
            shareConfirmation.text = confirmation
            shareConfirmation.open()
        }
    }

    AlertForm { id: alertForm }

    Connections {
        target: alertForm.draft

        function onSaved() {
            shareConfirmation.text = "Alerte créée, à retrouver dans Favoris"
            shareConfirmation.open()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: sections.implicitHeight + 32
        clip: true

        Column {
            id: sections

            x: 16
            y: 8
            width: parent.width - 32
            spacing: 20
            visible: view.model !== null

            // Address, city and badges.
            FormSection {
                Column {
                    x: 16
                    width: parent.width - 32
                    topPadding: 14
                    bottomPadding: 14
                    spacing: 6

                    Text {
                        objectName: "detailAddress"
                        width: parent.width
                        text: view.model.address
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.title3.pixelSize
                        font.bold: true
                        color: Theme.primary
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "detailCityLine"
                        width: parent.width
                        text: view.model.cityLine
                        textFormat: Text.PlainText
                        font: Theme.body
                        color: Theme.secondary
                        wrapMode: Text.Wrap
                    }
                    Flow {
                        width: parent.width
                        spacing: 8

                        Repeater {
                            model: view.model.badges

                            delegate: Badge {
                                objectName: "badge_" + modelData.text
                                text: modelData.text
                                systemImage: modelData.symbol
                                tint: modelData.color
                            }
                        }
                    }
                }
            }

            // The chosen fuel.
            FormSection {
                objectName: "priceSection"
                visible: view.model.hasPrice
                header: view.model.priceHeader

                // The gap to the average beside the price, or under it when both do not fit.
                Item {
                    readonly property bool stacked: priceRow.implicitWidth + deltaText.implicitWidth
                                                    + 48 > width

                    width: parent.width
                    height: stacked ? priceRow.height + deltaText.height + 28 : 64

                    Row {
                        id: priceRow

                        x: 16
                        y: parent.stacked ? 12 : (parent.height - height) / 2
                        spacing: 4

                        Text {
                            id: bigPrice

                            text: view.model.priceText
                            font.pixelSize: Theme.largeTitle.pixelSize
                            font.bold: true
                            color: view.model.priceColor
                        }
                        Text {
                            anchors.baseline: bigPrice.baseline
                            text: "/ L"
                            font: Theme.body
                            color: Theme.secondary
                        }
                    }
                    Text {
                        id: deltaText

                        objectName: "deltaText"
                        x: parent.stacked ? 16 : parent.width - width - 16
                        y: parent.stacked ? priceRow.y + priceRow.height + 4
                                          : (parent.height - height) / 2
                        visible: text !== ""
                        text: view.model.deltaText
                        font.pixelSize: Theme.subheadline.pixelSize
                        font.bold: true
                        color: view.model.deltaColor
                    }
                }
                Row {
                    objectName: "shortageRow"
                    visible: view.model.hasShortage
                    x: 16
                    height: 32
                    spacing: 6

                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "exclamationmark.triangle.fill"
                        font.pixelSize: 16
                        color: Theme.red
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Rupture signalée par la station"
                        font.pixelSize: Theme.subheadline.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.red
                    }
                }
                LabeledRow {
                    label: view.model.tankLabel
                    value: view.model.tankValue
                }
                LabeledRow {
                    objectName: "savingRow"
                    visible: view.model.savingText !== ""
                    label: "Économie vs moyenne"
                    value: view.model.savingText
                    labelColor: Theme.green
                    valueColor: Theme.green
                }
                LabeledRow {
                    visible: view.model.realCostText !== ""
                    label: "Coût réel (avec aller-retour)"
                    value: view.model.realCostText
                }
                LabeledRow {
                    label: "Mis à jour"
                    value: view.model.updatedText
                }
            }

            FormSection {
                header: "Tous les prix"

                Repeater {
                    model: view.model.fuelRows

                    delegate: Item {
                        width: parent.width
                        height: Math.max(48, pricedColumn.implicitHeight + 12)

                        Rectangle {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            radius: 5
                            color: modelData.dotColor
                        }
                        Text {
                            x: 36
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            font.pixelSize: Theme.body.pixelSize
                            font.bold: modelData.selected
                            color: Theme.primary
                        }
                        Column {
                            id: pricedColumn

                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.priceText !== ""

                            Text {
                                anchors.right: parent.right
                                text: modelData.priceText
                                font.pixelSize: Theme.body.pixelSize
                                font.weight: Font.DemiBold
                                color: Theme.primary
                            }
                            Text {
                                anchors.right: parent.right
                                text: modelData.updatedText
                                font: Theme.caption2
                                color: Theme.secondary
                            }
                            Text {
                                anchors.right: parent.right
                                visible: modelData.shortage
                                text: "Rupture"
                                font.pixelSize: Theme.caption2.pixelSize
                                font.bold: true
                                color: Theme.red
                            }
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            visible: modelData.priceText === ""
                            text: modelData.shortage ? "Rupture" : "—"
                            font: modelData.shortage ? Theme.subheadline : Theme.body
                            color: modelData.shortage ? Theme.red : Theme.tertiary
                        }
                    }
                }
            }

            PriceHistorySection {
                model: view.model ? ScreenModels.priceHistory(view.model.stationId) : null
            }

            FormSection {
                header: "Y aller"

                Repeater {
                    model: view.model.navigationRows

                    delegate: ItemDelegate {
                        objectName: "goButton_" + modelData.title
                        width: parent.width
                        text: modelData.title
                        focusPolicy: Qt.StrongFocus
                        onClicked: view.model.openNavigation(index)

                        FocusFrame {}

                        contentItem: Row {
                            spacing: 12

                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: modelData.symbol
                                font.pixelSize: 20
                                color: Theme.accent
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.title
                                font: Theme.body
                                color: Theme.accent
                            }
                        }
                    }
                }
            }

            FormSection {
                objectName: "hoursSection"
                visible: view.model.hours.length > 0
                header: "Horaires"

                Repeater {
                    model: view.model.hours

                    delegate: LabeledRow {
                        label: modelData.name
                        value: modelData.hours
                    }
                }
            }

            FormSection {
                visible: view.model.services.length > 0
                header: "Services"

                Repeater {
                    model: view.model.services

                    delegate: Item {
                        width: parent.width
                        height: Math.max(44, serviceName.implicitHeight + 20)

                        SymbolIcon {
                            id: serviceIcon

                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: modelData.symbol
                            font.pixelSize: 20
                            color: Theme.accent
                        }
                        Text {
                            id: serviceName

                            anchors.left: serviceIcon.right
                            anchors.leftMargin: 12
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.name
                            textFormat: Text.PlainText
                            font: Theme.body
                            color: Theme.primary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            FormSection {
                Text {
                    x: 16
                    width: parent.width - 32
                    topPadding: 12
                    bottomPadding: 12
                    text: view.model.sourceText
                    font: Theme.caption
                    color: Theme.secondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
