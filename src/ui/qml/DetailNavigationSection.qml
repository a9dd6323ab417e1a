import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// "Y aller": the maps and navigation apps that take the user to a station.
FormSection {
    id: section

    property StationDetailModel model

    header: "Y aller"

    Repeater {
        model: section.model.navigationRows

        delegate: ItemDelegate {
            objectName: "goButton_" + modelData.title
            width: parent.width
            text: modelData.title
            focusPolicy: Qt.StrongFocus
            onClicked: section.model.openNavigation(index)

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
