import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// A form row that opens a link: an icon and its label in the accent colour.
PressableRow {
    id: row

    property string symbol

    width: parent ? parent.width : 0
    leftPadding: 16
    // A label that wraps makes the row taller.
    implicitHeight: Math.max(48, label.implicitHeight + topPadding + bottomPadding)

    contentItem: RowLayout {
        spacing: 10

        SymbolIcon {
            symbol: row.symbol
            font.pixelSize: 20
            color: Theme.accent
        }
        Text {
            id: label

            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: row.text
            font: Theme.body
            color: Theme.accent
        }
    }
}
