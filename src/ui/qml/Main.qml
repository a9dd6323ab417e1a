import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import Daruvel 1.0

// The app's one window: the root view, and the demo mark while prices are synthetic.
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

    DemoMark {
        objectName: "demoMark"
        visible: App.isDemo
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        z: 1
    }
}
