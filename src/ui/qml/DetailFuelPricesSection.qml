import QtQuick 2.15
import Daruvel 1.0

// "Tous les prix": every fuel of a station, the chosen one in bold, with its price and its
// update or a shortage.
FormSection {
    id: section

    property StationDetailModel model

    header: "Tous les prix"

    Repeater {
        model: section.model.fuelRows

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
