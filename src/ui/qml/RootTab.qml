import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// One tab of the root view: its icon over its title.
TabButton {
    id: tab

    property string symbol

    contentItem: Column {
        spacing: 2

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: tab.symbol
            color: tab.checked ? Theme.accent : Theme.secondary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tab.text
            font: Theme.caption2
            color: tab.checked ? Theme.accent : Theme.secondary
        }
    }
}
