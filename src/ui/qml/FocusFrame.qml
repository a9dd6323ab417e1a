import QtQuick 2.15
import Daruvel 1.0

// Where the keyboard is: a frame round the control reached with Tab, for the controls whose
// own drawing does not show it. Drawn inside its parent (the control or its background), which
// a scrolled row may clip.
Rectangle {
    property Item control: parent
    // On a control drawn in the accent colour the frame takes the text's.
    property bool onAccent: false

    objectName: "focusFrame"
    anchors.fill: parent
    z: 1
    visible: control.visualFocus === true
    color: "transparent"
    border.width: 2
    border.color: onAccent ? Theme.primary : Theme.accent
}
