import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// Réglages' "Position": the system's positioning, or a place chosen with the place search.
ColumnLayout {
    id: section

    // Opens the place search whose choice comes back to PositionSetting.choosePlace.
    signal placeSearchRequested()

    objectName: "positionSection"
    Layout.fillWidth: true
    spacing: 0

    component ChoiceRow: PressableRow {
        id: choice

        property string title
        property string subtitle
        property bool chosen: false

        Layout.fillWidth: true
        leftPadding: 16
        rightPadding: 16
        text: title

        contentItem: RowLayout {
            spacing: 10

            Column {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    width: parent.width
                    text: choice.title
                    font: Theme.body
                    color: Theme.primary
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: choice.subtitle
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondary
                    elide: Text.ElideRight
                }
            }
            SymbolIcon {
                visible: choice.chosen
                symbol: "checkmark"
                font.pixelSize: 20
                color: Theme.accent
            }
        }
    }

    ChoiceRow {
        objectName: "automaticPositionRow"
        title: "Automatique"
        subtitle: "Localisation du système"
        chosen: PositionSetting.isAutomatic
        onClicked: PositionSetting.useSystem()
    }
    ChoiceRow {
        objectName: "chosenPlaceRow"
        title: "Lieu choisi"
        subtitle: PositionSetting.placeText
        chosen: !PositionSetting.isAutomatic
        onClicked: section.placeSearchRequested()
    }
}
