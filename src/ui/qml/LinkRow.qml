import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A form row that opens a link: an icon and its label in the accent colour.
ItemDelegate {
    id: row

    property string symbol

    width: parent ? parent.width : 0
    leftPadding: 16

    contentItem: Row {
        spacing: 10

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: row.symbol
            font.pixelSize: 20
            color: Theme.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: row.availableWidth - 30
            wrapMode: Text.Wrap
            text: row.text
            font: Theme.body
            color: Theme.accent
        }
    }
}
