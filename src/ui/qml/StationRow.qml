import QtQuick 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// One station: its rank, OpenStreetMap name, address, city and caption line, and its price
// with the gap to the average. Every text and colour comes ready from a StationRows row.
RowLayout {
    id: stationRow

    // One row's roles of StationRows (a delegate's `model`).
    property var row

    spacing: 12

    Rectangle {
        objectName: "rankCircle"
        visible: stationRow.row.hasRank
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        radius: 12
        color: stationRow.row.rankColor

        Text {
            anchors.centerIn: parent
            text: stationRow.row.rank
            font.pixelSize: Theme.caption.pixelSize
            font.bold: true
            color: Theme.primary
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 3

        Text {
            objectName: "title"
            visible: stationRow.row.title !== ""
            Layout.fillWidth: true
            text: stationRow.row.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.subheadline.pixelSize
            font.weight: Font.DemiBold
            color: Theme.primary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            objectName: "address"
            Layout.fillWidth: true
            text: stationRow.row.address
            textFormat: Text.PlainText
            font.pixelSize: Theme.subheadline.pixelSize
            font.weight: Font.DemiBold
            color: Theme.primary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            Layout.fillWidth: true
            text: stationRow.row.cityLine
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {
            spacing: 6

            CaptionLabel { symbol: "location"; text: stationRow.row.distanceText }
            CaptionLabel { symbol: "clock"; text: "24/24"; visible: stationRow.row.is24h }
            CaptionLabel { objectName: "highway"; symbol: "road.lanes"; visible: stationRow.row.isHighway }
            CaptionLabel { objectName: "age"; text: stationRow.row.ageText }
        }
        Text {
            objectName: "realCost"
            visible: stationRow.row.realCostText !== ""
            Layout.fillWidth: true
            text: stationRow.row.realCostText
            font.pixelSize: Theme.caption.pixelSize
            font.weight: Font.DemiBold
            color: Theme.primary
            // A trip's stations add their detour to the cost.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Text {
        objectName: "missingPrice"
        visible: !stationRow.row.hasPrice
        text: stationRow.row.priceText
        font: Theme.body
        color: Theme.tertiary
    }
    Column {
        visible: stationRow.row.hasPrice
        spacing: 2

        Text {
            objectName: "price"
            anchors.right: parent.right
            text: stationRow.row.priceText
            font: Theme.headline
            // No price is drawn in the scheme's faint text colour.
            color: stationRow.row.hasPrice ? stationRow.row.priceColor : Theme.tertiary
        }
        Text {
            objectName: "delta"
            anchors.right: parent.right
            visible: stationRow.row.deltaText !== ""
            text: stationRow.row.deltaText
            font.pixelSize: Theme.caption2.pixelSize
            font.bold: true
            color: stationRow.row.deltaColor
        }
        Text {
            objectName: "shortage"
            anchors.right: parent.right
            visible: stationRow.row.shortage
            text: "Rupture"
            font.pixelSize: Theme.caption2.pixelSize
            font.bold: true
            color: Theme.red
        }
    }
}
