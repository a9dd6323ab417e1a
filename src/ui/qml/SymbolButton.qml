import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A toolbar button drawn as one symbol in the accent colour; its name shows as its tooltip.
ToolButton {
    property string symbol

    ToolTip.visible: hovered && ToolTip.text !== ""
    ToolTip.text: Accessible.name
    ToolTip.delay: Kirigami.Units.toolTipDelay

    contentItem: SymbolIcon {
        symbol: parent.symbol
        color: parent.enabled ? Theme.accent : Theme.tertiary
    }
}
