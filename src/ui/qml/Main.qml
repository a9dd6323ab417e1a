import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// The app's one window: the root view, and, when the window is wide enough, a station's detail
// as a column beside it instead of a sheet.
Kirigami.ApplicationWindow {
    id: window

    property alias initialTab: root.currentIndex

    property bool replacingDetail: false

    // Opens the detail as the column beside the screens, in place of the one open before.
    function showDetailColumn(detailModel) {
        replacingDetail = true
        pageStack.pop(root)
        // By its URL: the detail's types load with the first one opened.
        pageStack.push(Qt.resolvedUrl("DetailColumn.qml"), {model: detailModel})
            .closeRequested.connect(closeDetailColumn)
        replacingDetail = false
    }
    function closeDetailColumn() {
        pageStack.pop(root)
    }

    // A control reached with the keyboard is scrolled into view in the lists and forms that hold
    // it, a few pixels clear of their edges.
    function revealFocused() {
        const item = activeFocusItem
        if (!item || !(item.visualFocus || item.focusReason === Qt.TabFocusReason
                       || item.focusReason === Qt.BacktabFocusReason))
            return
        const margin = 8
        for (let view = item.parent; view; view = view.parent) {
            if (view.contentY === undefined || view.flickableDirection === undefined)
                continue
            const at = item.mapToItem(view, 0, 0)
            const over = (from, size, room) => from < 0 ? from - margin
                                              : from + size > room ? from + size - room + margin : 0
            view.contentY = Math.max(view.originY, Math.min(view.contentY + over(at.y, item.height, view.height),
                                                            view.originY + view.contentHeight - view.height))
            view.contentX = Math.max(view.originX, Math.min(view.contentX + over(at.x, item.width, view.width),
                                                            view.originX + view.contentWidth - view.width))
        }
    }

    visible: true
    title: "Daruvel"
    onActiveFocusItemChanged: Qt.callLater(revealFocused)
    color: Theme.background
    // Labels as they are written, buttons included: Material sets its buttons' in capitals, and
    // every control and sheet takes the window's font before its style's.
    font.capitalization: Font.MixedCase
    minimumWidth: 320
    minimumHeight: 480
    wideScreen: width >= Kirigami.Units.gridUnit * 50
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.accent
    // Kirigami's colours under the Material style are always the light ones: its controls
    // (messages, placeholders, headings, separators) take the app's, which follow the scheme.
    Kirigami.Theme.inherit: false
    Kirigami.Theme.textColor: Theme.primary
    Kirigami.Theme.disabledTextColor: Theme.tertiary
    Kirigami.Theme.backgroundColor: Theme.background
    Kirigami.Theme.alternateBackgroundColor: Theme.card
    Kirigami.Theme.highlightColor: Theme.accent
    Kirigami.Theme.highlightedTextColor: "white"
    Kirigami.Theme.focusColor: Theme.accent
    Kirigami.Theme.hoverColor: Theme.accent
    Kirigami.Theme.linkColor: Theme.accent
    Kirigami.Theme.positiveTextColor: Theme.green
    Kirigami.Theme.neutralTextColor: Theme.orange
    Kirigami.Theme.negativeTextColor: Theme.red

    pageStack.globalToolBar.style: Kirigami.ApplicationHeaderStyle.None
    pageStack.defaultColumnWidth: Kirigami.Units.gridUnit * 22
    pageStack.initialPage: RootView {
        id: root

        Kirigami.ColumnView.fillWidth: true
        wide: window.wideScreen
        detailBesideOpen: window.pageStack.depth > 1
        onDetailBesideRequested: window.showDetailColumn(detailModel)
    }
    onWideScreenChanged: {
        if (!wideScreen)
            closeDetailColumn()
    }

    Connections {
        target: window.pageStack

        function onDepthChanged() {
            if (window.pageStack.depth === 1 && !window.replacingDetail)
                root.detailColumnClosed()
        }
    }

    // The last search's stored prices, once the window has shown: the first frame comes sooner.
    Connections {
        id: firstFrame

        target: window

        function onFrameSwapped() {
            firstFrame.enabled = false
            StationStore.showLastStored()
        }
    }

    // A station asked for by id (a price alert's notification) that could not be shown.
    Connections {
        target: StationOpener

        function onFailed(message) {
            window.showPassiveNotification(message, "long")
        }
    }

    // A sheet, a dialog or a menu open over the screens, which takes Esc itself: the overlay
    // holds its dimmer, an item that is no popup's (a tooltip under the pointer has none).
    readonly property bool popupTakesEscape: {
        const shown = window.Overlay.overlay.children
        for (let i = 0; i < shown.length; ++i) {
            if (shown[i].visible && shown[i].header === undefined)
                return true
        }
        return false
    }

    // The one tooltip that every control shows under the pointer: a tap where it lies reaches
    // what it covers, and the tooltip closes on it.
    TapThrough { popup: ToolTip.toolTip }

    // Esc closes the detail column, unless a sheet takes it.
    Shortcut {
        sequence: StandardKey.Cancel
        enabled: window.pageStack.depth > 1 && !window.popupTakesEscape
        onActivated: window.closeDetailColumn()
        // A tooltip shown claims Esc too, to close itself.
        onActivatedAmbiguously: window.closeDetailColumn()
    }
}
