import QtQuick 2.15
import Daruvel 1.0

// The top of a station's detail: its address, city and badges.
FormSection {
    id: section

    property StationDetailModel model

    Column {
        x: 16
        width: parent.width - 32
        topPadding: 14
        bottomPadding: 14
        spacing: 6

        Text {
            objectName: "detailAddress"
            width: parent.width
            text: section.model.address
            textFormat: Text.PlainText
            font.pixelSize: Theme.title3.pixelSize
            font.bold: true
            color: Theme.primary
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "detailCityLine"
            width: parent.width
            text: section.model.cityLine
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.secondary
            wrapMode: Text.Wrap
        }
        Flow {
            width: parent.width
            spacing: 8

            Repeater {
                model: section.model.badges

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
