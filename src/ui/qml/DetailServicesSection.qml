import QtQuick 2.15
import Daruvel 1.0

// "Services": what a station offers besides fuel, each with its icon.
FormSection {
    id: section

    property StationDetailModel model

    visible: section.model.services.length > 0
    header: "Services"

    Repeater {
        model: section.model.services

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
