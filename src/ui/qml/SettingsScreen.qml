import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// The "Réglages" tab: the default fuel, the vehicle used for costs, where the position comes
// from, the price alerts' checks, the version and the data source.
Page {
    objectName: "SettingsScreen"
    background: Rectangle { color: Theme.background }

    header: NavigationHeader { title: "Réglages" }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 32
        clip: true

        Column {
            id: form

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 24

            FormSection {
                header: "Mon véhicule"
                footer: "Utilisé pour calculer le coût d'un plein, l'économie réalisée et le « coût réel » incluant le trajet jusqu'à la station."

                PickerRow {
                    objectName: "fuelPicker"
                    label: "Carburant par défaut"
                    options: SettingsModel.fuelLabels
                    currentIndex: SettingsModel.fuelIndex
                    onActivated: SettingsModel.fuelIndex = index
                }
                StepperRow {
                    objectName: "tankStepper"
                    label: "Réservoir"
                    value: SettingsModel.tankText
                    canIncrease: SettingsModel.canIncreaseTank
                    canDecrease: SettingsModel.canDecreaseTank
                    onIncrease: SettingsModel.increaseTank()
                    onDecrease: SettingsModel.decreaseTank()
                }
                StepperRow {
                    objectName: "consumptionStepper"
                    label: "Consommation"
                    value: SettingsModel.consumptionText
                    canIncrease: SettingsModel.canIncreaseConsumption
                    canDecrease: SettingsModel.canDecreaseConsumption
                    onIncrease: SettingsModel.increaseConsumption()
                    onDecrease: SettingsModel.decreaseConsumption()
                }
            }

            PositionSection {
                onPlaceSearchRequested: positionSearch.open()
            }

            FormSection {
                objectName: "alertTimerSection"
                header: "Alertes"
                footer: AlertTimer.explanation

                SwitchRow {
                    id: alertTimerSwitch

                    objectName: "alertTimerSwitch"
                    label: "Alertes de prix"
                    checked: AlertTimer.on
                    enabled: !AlertTimer.busy
                    onToggled: {
                        AlertTimer.turn(checked)
                        checked = Qt.binding(() => AlertTimer.on)
                    }
                }
            }

            FormSection {
                header: "À propos"

                LabeledRow {
                    objectName: "versionRow"
                    label: "Version"
                    value: SettingsModel.version
                }
                LinkRow {
                    objectName: "officialSiteLink"
                    symbol: "building.columns"
                    text: SettingsModel.officialSiteLabel
                    onClicked: SettingsModel.openOfficialSite()
                }
                LinkRow {
                    objectName: "datasetLink"
                    symbol: "curlybraces"
                    text: SettingsModel.datasetLabel
                    onClicked: SettingsModel.openDataset()
                }
            }
        }
    }

    PlaceSearchView {
        id: positionSearch

        objectName: "positionSearchSheet"
        offersMyLocation: false
        onChosen: PositionSetting.choosePlace(coordinate, name)
    }
}
