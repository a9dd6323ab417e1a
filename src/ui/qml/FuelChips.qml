import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// The fuels in a row; a tap makes that fuel the chosen fuel of the whole app.
Flickable {
    id: chips

    implicitHeight: row.implicitHeight
    contentWidth: row.width + 2 * row.x
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Repeater {
            model: FuelChoices

            delegate: AbstractButton {
                objectName: "fuelChip_" + model.rawValue
                Accessible.name: model.label
                Accessible.checkable: true
                Accessible.checked: model.selected
                leftPadding: 12
                rightPadding: 12
                topPadding: 7
                bottomPadding: 7
                onClicked: FuelChoices.choose(index)

                contentItem: Text {
                    text: model.label
                    font.pixelSize: Theme.subheadline.pixelSize
                    font.weight: Font.DemiBold
                    color: model.selected ? "white" : Theme.primary
                }
                background: Rectangle {
                    radius: height / 2
                    color: model.selected ? Theme.accent : Theme.material
                }
            }
        }
    }
}
