import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import Daruvel 1.0

// The app's one window: the root view.
ApplicationWindow {
    property alias initialTab: root.currentIndex

    visible: true
    title: "Daruvel"
    color: Theme.background
    Material.theme: Material.Light
    Material.accent: Theme.accent
    Material.primary: Theme.accent

    RootView {
        id: root

        anchors.fill: parent
    }
}
