import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A toolbar button drawn as one symbol, in the accent colour unless tinted; its name shows as
// its tooltip under the pointer. A press hides the tooltip until the pointer leaves and comes
// back (every tooltip closes on a press and lets it through, see Main.qml).
ToolButton {
    property string symbol
    property color tint: Theme.accent

    ToolTip.visible: hovered && ToolTip.text !== ""
    ToolTip.text: Accessible.name
    ToolTip.delay: Kirigami.Units.toolTipDelay

    contentItem: SymbolIcon {
        symbol: parent.symbol
        color: parent.enabled ? parent.tint : Theme.tertiary
    }
}
