import QtQuick 2.15
import Daruvel 1.0

// A caption-2 label in the secondary colour: an optional icon, then an optional text.
Row {
    id: label

    property string symbol
    property string text

    spacing: 2

    SymbolIcon {
        visible: label.symbol !== ""
        anchors.verticalCenter: parent.verticalCenter
        symbol: label.symbol
        font.pixelSize: Theme.caption2.pixelSize + 1
        color: Theme.secondary
    }
    Text {
        visible: label.text !== ""
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        font: Theme.caption2
        color: Theme.secondary
    }
}
