import QtQuick 2.15
import Daruvel 1.0

// The chosen fuel at a station: its price with the gap to the average, a shortage, what a
// tank costs there and when the price was last updated.
FormSection {
    id: section

    property StationDetailModel model

    objectName: "priceSection"
    visible: section.model.hasPrice
    header: section.model.priceHeader

    // The gap to the average beside the price, or under it when both do not fit.
    Item {
        readonly property bool stacked: priceRow.implicitWidth + deltaText.implicitWidth
                                        + 48 > width

        width: parent.width
        height: stacked ? priceRow.height + deltaText.height + 28 : 64

        Row {
            id: priceRow

            x: 16
            y: parent.stacked ? 12 : (parent.height - height) / 2
            spacing: 4

            Text {
                id: bigPrice

                text: section.model.priceText
                font.pixelSize: Theme.largeTitle.pixelSize
                font.bold: true
                color: section.model.priceColor
            }
            Text {
                anchors.baseline: bigPrice.baseline
                text: "/ L"
                font: Theme.body
                color: Theme.secondary
            }
        }
        Text {
            id: deltaText

            objectName: "deltaText"
            x: parent.stacked ? 16 : parent.width - width - 16
            y: parent.stacked ? priceRow.y + priceRow.height + 4
                              : (parent.height - height) / 2
            visible: text !== ""
            text: section.model.deltaText
            font.pixelSize: Theme.subheadline.pixelSize
            font.bold: true
            color: section.model.deltaColor
        }
    }
    Row {
        objectName: "shortageRow"
        visible: section.model.hasShortage
        x: 16
        height: 32
        spacing: 6

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "exclamationmark.triangle.fill"
            font.pixelSize: 16
            color: Theme.red
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Rupture signalée par la station"
            font.pixelSize: Theme.subheadline.pixelSize
            font.weight: Font.DemiBold
            color: Theme.red
        }
    }
    DetailCostRows {
        model: section.model
    }
    LabeledRow {
        label: "Mis à jour"
        value: section.model.updatedText
    }
}
