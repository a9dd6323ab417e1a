import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// Every filter and the sort order over the sheet's working copy; "Appliquer" writes it.
Page {
    id: view

    property FiltersModel model

    objectName: "FiltersView"
    background: Rectangle { color: Theme.background }

    header: ToolBar {
        Material.background: Theme.background
        Material.elevation: 0

        ToolButton {
            objectName: "resetButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Réinitialiser"
            font.pixelSize: Theme.body.pixelSize
            Material.foreground: Theme.accent
            onClicked: view.model.reset()
        }
        Label {
            anchors.centerIn: parent
            text: "Filtres"
            font: Theme.headline
        }
        ToolButton {
            objectName: "applyButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Appliquer"
            font.pixelSize: Theme.body.pixelSize
            font.bold: true
            Material.foreground: Theme.accent
            onClicked: view.model.apply()
        }
    }

    footer: Label {
        objectName: "matchingText"
        padding: Kirigami.Units.largeSpacing
        horizontalAlignment: Text.AlignHCenter
        text: view.model.matchingText
        font: Theme.subheadline
        color: Theme.secondary
        background: Rectangle { color: Theme.background }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * Kirigami.Units.largeSpacing
        clip: true

        Kirigami.FormLayout {
            id: form

            objectName: "filtersForm"

            x: Kirigami.Units.largeSpacing
            y: Kirigami.Units.largeSpacing
            width: parent.width - 2 * x

            Item {
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "Carburant"
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: view.model.fuelLabels

                    delegate: TextButton {
                        objectName: "fuelSegment_" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: implicitContentWidth
                        flat: index !== view.model.fuelIndex
                        highlighted: index === view.model.fuelIndex
                        text: modelData
                        font.pixelSize: Theme.footnote.pixelSize
                        leftPadding: 2
                        rightPadding: 2
                        onClicked: view.model.fuelIndex = index
                    }
                }
            }

            Item {
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "Zone & tri"
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "radiusText"
                    text: view.model.radiusText
                    textFormat: Text.MarkdownText
                    font: Theme.body
                    color: Theme.primary
                }
                Slider {
                    objectName: "radiusSlider"
                    Accessible.name: "Rayon de recherche"
                    Layout.fillWidth: true
                    from: view.model.radiusMinimum
                    to: view.model.radiusMaximum
                    stepSize: view.model.radiusStep
                    snapMode: Slider.SnapAlways
                    value: view.model.radiusKm
                    onMoved: view.model.radiusKm = value
                }
            }
            MenuField {
                objectName: "sortPicker"
                Kirigami.FormData.label: "Trier par"
                model: view.model.sortLabels
                chosenIndex: view.model.sortIndex
                onActivated: view.model.sortIndex = index
            }
            FormNote {
                text: "« Coût réel » ajoute au prix du plein le carburant consommé pour l'aller\u2011retour jusqu'à la station (réglable dans Réglages)."
            }

            Item {
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "Prix"
            }
            Switch {
                objectName: "maxPriceSwitch"
                text: "Prix maximum"
                checked: view.model.hasMaxPrice
                onToggled: view.model.hasMaxPrice = checked
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: view.model.hasMaxPrice
                spacing: 0

                Text {
                    objectName: "maxPriceText"
                    text: view.model.maxPriceText
                    textFormat: Text.MarkdownText
                    font: Theme.body
                    color: Theme.primary
                }
                // The value seeded on switching on stays as it is until the slider moves.
                Slider {
                    Accessible.name: "Prix maximum"
                    Layout.fillWidth: true
                    from: view.model.maxPriceMinimum
                    to: view.model.maxPriceMaximum
                    stepSize: view.model.maxPriceStep
                    snapMode: Slider.SnapAlways
                    value: view.model.maxPrice
                    onMoved: view.model.maxPrice = value
                }
            }
            MenuField {
                Kirigami.FormData.label: "Fraîcheur du prix"
                model: view.model.ageLabels
                chosenIndex: view.model.ageIndex
                onActivated: view.model.ageIndex = index
            }
            Switch {
                text: "Masquer les ruptures"
                checked: view.model.hideShortages
                onToggled: view.model.hideShortages = checked
            }

            Item {
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "Station"
            }
            Switch {
                text: "Ouverte maintenant"
                checked: view.model.openNow
                onToggled: view.model.openNow = checked
            }
            Switch {
                objectName: "only24hSwitch"
                text: "Automate 24/24"
                checked: view.model.only24h
                onToggled: view.model.only24h = checked
            }
            MenuField {
                Kirigami.FormData.label: "Type de route"
                model: view.model.roadLabels
                chosenIndex: view.model.roadIndex
                onActivated: view.model.roadIndex = index
            }

            Item {
                objectName: "servicesSection"

                readonly property string header: view.model.servicesHeader

                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: header
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: view.model.services

                    delegate: ChoiceRow {
                        objectName: "service_" + modelData.name
                        choice: modelData
                        onToggled: view.model.toggleService(index)
                    }
                }
            }

            Item {
                objectName: "brandsSection"

                readonly property string header: view.model.brandsHeader

                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: header
            }
            // Its own column: the form would put rows made again after the rows below.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: view.model.brands

                    delegate: ChoiceRow {
                        objectName: "brand_" + modelData.name
                        choice: modelData
                        onToggled: view.model.toggleBrand(index)
                    }
                }
            }
            FormNote {
                text: view.model.brandsNote
            }
        }
    }
}
