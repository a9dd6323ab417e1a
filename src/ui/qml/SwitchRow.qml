import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A form row: a label and its switch.
SwitchDelegate {
    property string label

    width: parent ? parent.width : 0
    text: label
    font: Theme.body
}
