import QtQuick 2.15
import QtQuick.Controls 2.15

// A list that asks for a refresh when pulled down past its top and let go.
ListView {
    id: list

    property bool refreshing: false
    readonly property real pullThreshold: 72

    signal refreshRequested()

    boundsBehavior: Flickable.DragOverBounds
    onDragEnded: {
        if (contentY < originY - pullThreshold)
            refreshRequested()
    }

    // The header sizes itself after the list placed it: keep it in view while nothing scrolled.
    Connections {
        target: list.headerItem

        function onHeightChanged() {
            if (!list.moving)
                list.positionViewAtBeginning()
        }
    }

    BusyIndicator {
        objectName: "refreshIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        z: 2
        width: 32
        height: 32
        running: list.refreshing || list.contentY < list.originY - list.pullThreshold
        visible: running
    }
}
