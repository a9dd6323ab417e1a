import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// One service or brand of the filters: its symbol if it has one, its name, a tick when chosen.
PressableRow {
    id: row

    property var choice: ({ name: "", symbol: "", selected: false })

    signal toggled()

    Layout.fillWidth: true
    text: choice.name
    Accessible.checkable: true
    Accessible.checked: choice.selected
    onClicked: row.toggled()

    contentItem: RowLayout {
        spacing: 12

        SymbolIcon {
            visible: row.choice.symbol !== ""
            symbol: row.choice.symbol
            font.pixelSize: 20
            color: Theme.primary
        }
        Text {
            text: row.choice.name
            font: Theme.body
            color: Theme.primary
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        SymbolIcon {
            visible: row.choice.selected
            symbol: "checkmark"
            font.pixelSize: 20
            font.bold: true
            color: Theme.accent
        }
    }
}
