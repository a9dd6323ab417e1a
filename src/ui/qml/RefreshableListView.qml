import QtQuick 2.15
import QtQuick.Controls 2.15

// A list that asks for a refresh when pulled down past its top and let go.
KeyboardListView {
    id: list

    property bool refreshing: false
    readonly property real pullThreshold: 72

    signal refreshRequested()

    boundsBehavior: Flickable.DragOverBounds
    // Rows scrolled up pass under the page's header, not over it.
    clip: true
    onDragEnded: {
        if (contentY < originY - pullThreshold)
            refreshRequested()
    }

    // The header sizes itself after the list placed it, and again when what it holds changes:
    // keep it in view while nothing scrolled, also after a change made while the list was
    // hidden (a hidden list lays nothing out until it shows).
    property bool headerResizedWhileHidden: false

    function keepHeaderInView() {
        headerResizedWhileHidden = !visible
        if (visible && !moving) {
            forceLayout()
            positionViewAtBeginning()
        }
    }

    onVisibleChanged: {
        if (visible && headerResizedWhileHidden)
            Qt.callLater(keepHeaderInView)
    }

    // New stations in the rows' places: no row picked and back to the top, as for a new list.
    Connections {
        target: list.model
        ignoreUnknownSignals: true

        function onStationsReplaced() {
            list.currentIndex = -1
            list.keepHeaderInView()
        }
    }

    Connections {
        target: list.headerItem

        function onHeightChanged() {
            list.keepHeaderInView()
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
