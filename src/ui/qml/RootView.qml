import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// The four screens behind a tab bar; the first tab shows at launch. Its first showing runs
// the start-up sequence.
Page {
    property alias currentIndex: tabBar.currentIndex

    background: null

    StackLayout {
        anchors.fill: parent
        currentIndex: tabBar.currentIndex

        MapScreen {}
        StationListScreen {}
        FavoritesScreen {}
        SettingsScreen {}
    }

    footer: TabBar {
        id: tabBar

        objectName: "tabBar"
        // The selected tab shows in the accent colour; no Material underline.
        Material.accent: "transparent"

        RootTab { text: "Carte"; symbol: "map" }
        RootTab { text: "Liste"; symbol: "list.bullet" }
        RootTab { text: "Favoris"; symbol: "star" }
        RootTab { text: "Réglages"; symbol: "gearshape" }
    }

    Component.onCompleted: Startup.rootViewShown()
}
