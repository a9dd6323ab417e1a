import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// The four screens behind a tab bar; the first tab shows at launch. Its first showing runs
// the start-up sequence.
Page {
    id: rootView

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

    // A settings file that could not be read or saved, told once over any tab.
    ToolTip {
        id: settingsNotice

        objectName: "settingsNotice"
        x: (rootView.width - width) / 2
        y: 8
        timeout: 5000
        text: SettingsFile.notice
    }

    Connections {
        target: SettingsFile

        function onNoticeChanged() { settingsNotice.open() }
    }

    Component.onCompleted: {
        if (SettingsFile.notice !== "")
            settingsNotice.open()
        Startup.rootViewShown()
    }
}
