import QtQuick 2.15
import org.kde.kirigami 2.20 as Kirigami

// A screen at a width that reads well: the whole width on a phone, at most 40 grid units in
// the middle of a wide window, so that an address and its price stay within one glance.
Item {
    default property alias content: column.data

    Item {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Kirigami.Units.gridUnit * 40)
        height: parent.height
    }
}
