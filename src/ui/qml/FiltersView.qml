import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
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
            font.capitalization: Font.MixedCase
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
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.accent
            onClicked: view.model.apply()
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

            FormSection {
                header: "Carburant"

                RowLayout {
                    x: 8
                    width: parent.width - 16
                    height: 56
                    spacing: 0

                    Repeater {
                        model: view.model.fuelLabels

                        delegate: Button {
                            objectName: "fuelSegment_" + index
                            Layout.fillWidth: true
                            Layout.preferredWidth: implicitContentWidth
                            flat: index !== view.model.fuelIndex
                            highlighted: index === view.model.fuelIndex
                            text: modelData
                            font.pixelSize: Theme.footnote.pixelSize
                            font.capitalization: Font.MixedCase
                            leftPadding: 2
                            rightPadding: 2
                            onClicked: view.model.fuelIndex = index
                        }
                    }
                }
            }

            FormSection {
                header: "Zone & tri"
                footer: "« Coût réel » ajoute au prix du plein le carburant consommé pour l'aller-retour jusqu'à la station (réglable dans Réglages)."

                Column {
                    x: 16
                    width: parent.width - 32
                    topPadding: 10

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
                        width: parent.width
                        from: view.model.radiusMinimum
                        to: view.model.radiusMaximum
                        stepSize: view.model.radiusStep
                        snapMode: Slider.SnapAlways
                        value: view.model.radiusKm
                        onMoved: view.model.radiusKm = value
                    }
                }
                PickerRow {
                    objectName: "sortPicker"
                    label: "Trier par"
                    options: view.model.sortLabels
                    currentIndex: view.model.sortIndex
                    onActivated: view.model.sortIndex = index
                }
            }

            FormSection {
                header: "Prix"

                SwitchRow {
                    objectName: "maxPriceSwitch"
                    label: "Prix maximum"
                    checked: view.model.hasMaxPrice
                    onToggled: view.model.hasMaxPrice = checked
                }
                Column {
                    x: 16
                    width: parent.width - 32
                    visible: view.model.hasMaxPrice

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
                        width: parent.width
                        from: view.model.maxPriceMinimum
                        to: view.model.maxPriceMaximum
                        stepSize: view.model.maxPriceStep
                        snapMode: Slider.SnapAlways
                        value: view.model.maxPrice
                        onMoved: view.model.maxPrice = value
                    }
                }
                PickerRow {
                    label: "Fraîcheur du prix"
                    options: view.model.ageLabels
                    currentIndex: view.model.ageIndex
                    onActivated: view.model.ageIndex = index
                }
                SwitchRow {
                    label: "Masquer les ruptures"
                    checked: view.model.hideShortages
                    onToggled: view.model.hideShortages = checked
                }
            }

            FormSection {
                header: "Station"

                SwitchRow {
                    label: "Ouverte maintenant"
                    checked: view.model.openNow
                    onToggled: view.model.openNow = checked
                }
                SwitchRow {
                    label: "Automate 24/24"
                    checked: view.model.only24h
                    onToggled: view.model.only24h = checked
                }
                PickerRow {
                    label: "Type de route"
                    options: view.model.roadLabels
                    currentIndex: view.model.roadIndex
                    onActivated: view.model.roadIndex = index
                }
            }

            FormSection {
                objectName: "servicesSection"
                header: view.model.servicesHeader

                Repeater {
                    model: view.model.services

                    delegate: ItemDelegate {
                        objectName: "service_" + modelData.name
                        width: parent.width
                        text: modelData.name
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        onClicked: view.model.toggleService(index)

                        contentItem: RowLayout {
                            spacing: 12

                            SymbolIcon {
                                symbol: modelData.symbol
                                font.pixelSize: 20
                                color: Theme.primary
                            }
                            Text {
                                text: modelData.name
                                font: Theme.body
                                color: Theme.primary
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                            }
                            SymbolIcon {
                                visible: modelData.selected
                                symbol: "checkmark"
                                font.pixelSize: 20
                                font.bold: true
                                color: Theme.accent
                            }
                        }
                    }
                }
            }
        }
    }
}
