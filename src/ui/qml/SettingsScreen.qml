import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// The "Réglages" tab: the default fuel, the vehicle used for costs, where the position comes
// from, the price alerts' checks, the version and the data source. One form, a titled group
// after another; labels sit beside their fields on a wide window and above them on a phone.
Page {
    objectName: "SettingsScreen"
    background: Rectangle { color: Theme.background }

    header: NavigationHeader { title: "Réglages" }

    // The alerts' timer read each time the screen shows: the command-line tool may have turned
    // it since.
    Component.onCompleted: AlertTimer.readState()
    onVisibleChanged: if (visible) AlertTimer.readState()

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * Kirigami.Units.largeSpacing
        clip: true

        Kirigami.FormLayout {
            id: form

            objectName: "settingsForm"

            x: Kirigami.Units.largeSpacing
            y: Kirigami.Units.largeSpacing
            width: parent.width - 2 * x

            Item {
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "Mon véhicule"
            }
            MenuField {
                objectName: "fuelPicker"
                Kirigami.FormData.label: "Carburant par défaut"
                model: SettingsModel.fuelLabels
                chosenIndex: SettingsModel.fuelIndex
                onActivated: SettingsModel.fuelIndex = index
            }
            StepperField {
                objectName: "tankStepper"
                Kirigami.FormData.label: "Réservoir"
                value: SettingsModel.tankText
                widestValue: SettingsModel.widestTankText
                canIncrease: SettingsModel.canIncreaseTank
                canDecrease: SettingsModel.canDecreaseTank
                onIncrease: SettingsModel.increaseTank()
                onDecrease: SettingsModel.decreaseTank()
            }
            StepperField {
                objectName: "consumptionStepper"
                Kirigami.FormData.label: "Consommation"
                value: SettingsModel.consumptionText
                widestValue: SettingsModel.widestConsumptionText
                canIncrease: SettingsModel.canIncreaseConsumption
                canDecrease: SettingsModel.canDecreaseConsumption
                onIncrease: SettingsModel.increaseConsumption()
                onDecrease: SettingsModel.decreaseConsumption()
            }
            FormNote {
                text: "Utilisé pour calculer le coût d'un plein, l'économie réalisée et le « coût réel » incluant le trajet jusqu'à la station."
            }

            Item {
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "Position"
            }
            PositionSection {
                onPlaceSearchRequested: positionSearch.open()
            }
            FormNote {
                text: "« Autour de moi », les distances et le coût réel partent de cette position. Sans localisation sur cet appareil, choisissez un lieu."
            }

            Item {
                objectName: "alertTimerSection"
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "Alertes"
            }
            Switch {
                objectName: "alertTimerSwitch"
                text: "Alertes de prix"
                checked: AlertTimer.on
                enabled: !AlertTimer.busy
                onToggled: {
                    AlertTimer.turn(checked)
                    checked = Qt.binding(() => AlertTimer.on)
                }
            }
            FormNote {
                text: AlertTimer.explanation
            }

            Item {
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "À propos"
            }
            Text {
                objectName: "versionRow"
                Kirigami.FormData.label: "Version"
                text: SettingsModel.version
                textFormat: Text.PlainText
                font: Theme.body
                color: Theme.secondary
            }
            LinkRow {
                objectName: "officialSiteLink"
                Layout.fillWidth: true
                symbol: "building.columns"
                text: SettingsModel.officialSiteLabel
                onClicked: SettingsModel.openOfficialSite()
            }
            LinkRow {
                objectName: "datasetLink"
                Layout.fillWidth: true
                symbol: "curlybraces"
                text: SettingsModel.datasetLabel
                onClicked: SettingsModel.openDataset()
            }

            Item {
                Kirigami.FormData.isSection: true
                Kirigami.FormData.label: "Carte"
            }
            MenuField {
                objectName: "mapBackgroundPicker"
                Kirigami.FormData.label: "Fond de carte"
                model: MapBackgroundSetting.labels
                chosenIndex: MapBackgroundSetting.index
                onActivated: MapBackgroundSetting.index = index
            }
            FormNote {
                objectName: "mapBackgroundNote"
                visible: MapBackgroundSetting.changed
                text: "Le nouveau fond de carte s'affichera au prochain démarrage."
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
