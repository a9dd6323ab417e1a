import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A form row: a label and a menu of options, as wide as its longest option. When both do not
// fit side by side, the menu goes under the label.
Item {
    id: row

    property string label
    property alias options: box.model
    property int currentIndex

    signal activated(int index)

    readonly property real menuWidth: box.implicitWidth
    readonly property bool stacked: labelText.implicitWidth + menuWidth + 32 > width

    // The label and the menu are placed by y, not by anchors: an anchor changed from the centre
    // to the top holds both for a moment, and the menu's height then stays wrong.
    readonly property real labelTop: 10

    width: parent ? parent.width : 0
    implicitHeight: stacked ? labelTop + labelText.implicitHeight + 4 + box.implicitHeight + 8 : 52

    Text {
        id: labelText

        x: 16
        y: row.stacked ? row.labelTop : (row.height - height) / 2
        text: row.label
        font: Theme.body
        color: Theme.primary
    }
    MenuField {
        id: box

        objectName: "menu"
        // Under the label, from its start, when stacked; else at the row's end.
        x: row.stacked ? 8 : row.width - width - 8
        y: row.stacked ? labelText.y + labelText.height + 4 : (row.height - height) / 2
        width: row.stacked ? row.width - 16 : row.menuWidth
        flat: true
        font: Theme.body
        chosenIndex: row.currentIndex
        Accessible.name: row.label
        onActivated: row.activated(index)
    }
}
