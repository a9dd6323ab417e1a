import QtQuick 2.15
import Daruvel 1.0

// An icon by the platform's symbol name, drawn from the bundled icon font.
Text {
    property string symbol

    font.family: Icons.fontFamily
    font.pixelSize: 24
    text: Icons.glyph(symbol)
    color: Theme.primary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
