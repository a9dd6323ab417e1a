import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A row of the place search: an optional icon, a title and, when not empty, a subtitle.
PressableRow {
    id: row

    property string symbol
    property string title
    property string subtitle
    property bool accent: false

    width: parent ? parent.width : 0
    text: title
    leftPadding: 16
    rightPadding: 16

    contentItem: Row {
        spacing: 10

        SymbolIcon {
            visible: row.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            symbol: row.symbol
            font.pixelSize: 20
            color: Theme.accent
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                text: row.title
                textFormat: Text.PlainText
                font: Theme.body
                color: row.accent ? Theme.accent : Theme.primary
            }
            Text {
                visible: row.subtitle !== ""
                text: row.subtitle
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.secondary
            }
        }
    }
}
