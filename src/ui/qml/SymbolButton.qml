import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A toolbar button drawn as one symbol in the accent colour.
ToolButton {
    property string symbol

    contentItem: SymbolIcon {
        symbol: parent.symbol
        color: parent.enabled ? Theme.accent : Theme.tertiary
    }
}
