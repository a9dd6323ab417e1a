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
        pageStack.push(detailColumn, {model: detailModel})
        replacingDetail = false
    }
    function closeDetailColumn() {
        pageStack.pop(root)
    }

    visible: true
    title: "Daruvel"
    color: Theme.background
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

    // Esc closes the detail column; a sheet open over the screens takes Esc itself.
    Shortcut {
        sequence: StandardKey.Cancel
        enabled: window.pageStack.depth > 1 && window.Overlay.overlay.children.length === 0
        onActivated: window.closeDetailColumn()
    }

    Component {
        id: detailColumn

        DetailColumn {
            onCloseRequested: window.closeDetailColumn()
        }
    }
}
