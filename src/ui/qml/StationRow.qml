import QtQuick 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// One station: its rank, OpenStreetMap name, address, city and caption line, and its price with the gap to the
// average. Every text and colour comes ready from a StationRows row.
RowLayout {
    id: row

    property bool hasRank: false
    property int rank: 0
    property color rankColor: "transparent"
    property string title
    property string address
    property string cityLine
    property string distanceText
    property bool is24h: false
    property bool isHighway: false
    property string ageText
    property bool hasPrice: false
    property string priceText
    property color priceColor: Theme.green
    property string deltaText
    property color deltaColor: Theme.green
    property bool shortage: false
    property string realCostText

    spacing: 12

    Rectangle {
        objectName: "rankCircle"
        visible: row.hasRank
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        radius: 12
        color: row.rankColor

        Text {
            anchors.centerIn: parent
            text: row.rank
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
            visible: row.title !== ""
            Layout.fillWidth: true
            text: row.title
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
            text: row.address
            textFormat: Text.PlainText
            font.pixelSize: Theme.subheadline.pixelSize
            font.weight: Font.DemiBold
            color: Theme.primary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            Layout.fillWidth: true
            text: row.cityLine
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.secondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {
            spacing: 6

            CaptionLabel { symbol: "location"; text: row.distanceText }
            CaptionLabel { symbol: "clock"; text: "24/24"; visible: row.is24h }
            CaptionLabel { objectName: "highway"; symbol: "road.lanes"; visible: row.isHighway }
            CaptionLabel { objectName: "age"; text: row.ageText }
        }
        Text {
            objectName: "realCost"
            visible: row.realCostText !== ""
            Layout.fillWidth: true
            text: row.realCostText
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
        visible: !row.hasPrice
        text: row.priceText
        font: Theme.body
        color: Theme.tertiary
    }
    Column {
        visible: row.hasPrice
        spacing: 2

        Text {
            objectName: "price"
            anchors.right: parent.right
            text: row.priceText
            font: Theme.headline
            // No price is drawn in the scheme's faint text colour.
            color: row.hasPrice ? row.priceColor : Theme.tertiary
        }
        Text {
            objectName: "delta"
            anchors.right: parent.right
            visible: row.deltaText !== ""
            text: row.deltaText
            font.pixelSize: Theme.caption2.pixelSize
            font.bold: true
            color: row.deltaColor
        }
        Text {
            objectName: "shortage"
            anchors.right: parent.right
            visible: row.shortage
            text: "Rupture"
            font.pixelSize: Theme.caption2.pixelSize
            font.bold: true
            color: Theme.red
        }
    }
}
