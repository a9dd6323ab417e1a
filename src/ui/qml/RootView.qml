import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// The five screens behind their tabs: a navigation bar at the bottom on a phone, a sidebar
// when the window is wide, where the map and the list sit side by side and a station's detail
// opens as a column beside them. The first tab shows at launch; its first showing runs the
// start-up sequence.
Page {
    id: rootView

    property int currentIndex: 0
    property bool wide: false
    // A station's detail shows as a column beside the screens: beside the list, which stays
    // beside the map while the map keeps room for its controls and status bar, else in the
    // list's place.
    property bool detailBesideOpen: false
    // The model whose selection the column shows (the map's, the trip's): cleared once it
    // closes or another one's detail replaces it.
    property var besideSelection: null
    property list<Kirigami.Action> tabs: [
        Kirigami.Action {
            readonly property string symbol: "map"

            text: "Carte"
            icon.name: Icons.themeName(symbol)
            checkable: true
            ActionGroup.group: tabGroup
            onTriggered: rootView.currentIndex = 0
        },
        Kirigami.Action {
            readonly property string symbol: "list.bullet"

            text: "Liste"
            icon.name: Icons.themeName(symbol)
            checkable: true
            ActionGroup.group: tabGroup
            onTriggered: rootView.currentIndex = 1
        },
        Kirigami.Action {
            readonly property string symbol: "car.fill"

            // "Sur mon trajet" is the page's title; the tab bar of a phone has room for a word.
            text: "Trajet"
            icon.name: Icons.themeName(symbol)
            checkable: true
            ActionGroup.group: tabGroup
            onTriggered: rootView.currentIndex = 2
        },
        Kirigami.Action {
            readonly property string symbol: "star"

            text: "Favoris"
            icon.name: Icons.themeName(symbol)
            checkable: true
            ActionGroup.group: tabGroup
            onTriggered: rootView.currentIndex = 3
        },
        Kirigami.Action {
            readonly property string symbol: "gearshape"

            text: "Réglages"
            icon.name: Icons.themeName(symbol)
            checkable: true
            ActionGroup.group: tabGroup
            onTriggered: rootView.currentIndex = 4
        }
    ]

    // A station's detail for the column beside the screens.
    signal detailBesideRequested(var detailModel)

    // A screen's detail for the column, the station selected in `selection`.
    function showDetailBeside(detailModel, selection) {
        if (besideSelection && besideSelection !== selection)
            besideSelection.clearSelection()
        besideSelection = selection
        detailBesideRequested(detailModel)
    }
    // The column beside the screens has closed: the selection goes with it.
    function detailColumnClosed() {
        if (besideSelection)
            besideSelection.clearSelection()
        besideSelection = null
    }

    background: null
    // Kirigami's Material theme sets the light theme on the page row it draws the screens in;
    // the screens follow the app's scheme instead.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    onCurrentIndexChanged: tabs[currentIndex].checked = true

    ActionGroup { id: tabGroup }

    // A damaged local database this run set aside: said over every tab until closed.
    header: ErrorMessage {
        objectName: "databaseNotice"
        type: Kirigami.MessageType.Warning
        text: App.databaseNotice
        actions: [
            Kirigami.Action {
                objectName: "dismissDatabaseNotice"
                text: "Fermer"
                onTriggered: App.dismissDatabaseNotice()
            }
        ]
    }

    NavigationSidebar {
        id: sidebar

        objectName: "tabSidebar"
        visible: rootView.wide
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: visible ? implicitWidth : 0
        actions: rootView.tabs
        currentIndex: rootView.currentIndex
    }

    StackLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: sidebar.right
        anchors.right: parent.right
        currentIndex: rootView.currentIndex

        // The map, with the list beside it when the window is wide.
        RowLayout {
            id: mapTab

            // Narrower beside the detail, which leaves the map its room.
            readonly property real listWidth: Kirigami.Units.gridUnit
                                              * (rootView.detailBesideOpen ? 18 : 22)
            // With the detail open the list stays while the map keeps this much.
            readonly property bool listShown: rootView.wide && (!rootView.detailBesideOpen
                || rootView.width - sidebar.width - listWidth >= Kirigami.Units.gridUnit * 16)

            spacing: 0

            MapScreen {
                id: mapScreen

                Layout.fillWidth: true
                Layout.fillHeight: true
                detailBeside: rootView.wide
                onDetailBesideRequested: rootView.showDetailBeside(detailModel, selection)
            }
            Kirigami.Separator {
                visible: mapTab.listShown
                Layout.fillHeight: true
            }
            Loader {
                objectName: "listBesideMap"
                active: rootView.wide
                visible: active && mapTab.listShown
                Layout.preferredWidth: mapTab.listWidth
                Layout.fillHeight: true

                sourceComponent: StationListScreen {
                    detailBeside: true
                    onDetailBesideRequested: rootView.showDetailBeside(detailModel, selection)
                }
            }
        }
        // On a wide window the other screens keep a readable width in the middle.
        LazyScreen {
            id: listTab

            sourceComponent: ReadableColumn {
                readonly property alias screen: listScreen

                StationListScreen {
                    id: listScreen

                    anchors.fill: parent
                    detailBeside: rootView.wide
                    onDetailBesideRequested: rootView.showDetailBeside(detailModel, selection)
                }
            }
        }
        // The trip's map takes the width beside its list.
        LazyScreen {
            sourceComponent: RouteScreen {
                wide: rootView.wide
                onDetailBesideRequested: rootView.showDetailBeside(detailModel, selection)
            }
        }
        LazyScreen {
            sourceComponent: ReadableColumn {
                FavoritesScreen {
                    anchors.fill: parent
                    detailBeside: rootView.wide
                    onDetailBesideRequested: rootView.showDetailBeside(detailModel, selection)
                }
            }
        }
        LazyScreen {
            sourceComponent: ReadableColumn {
                SettingsScreen { anchors.fill: parent }
            }
        }
    }

    footer: Kirigami.NavigationTabBar {
        id: tabBar

        objectName: "tabBar"
        visible: !rootView.wide
        height: visible ? implicitHeight : 0
        backgroundColor: Theme.material

        // The bar's own buttons show no focus and offer a screen reader no press: these do.
        Repeater {
            model: rootView.tabs

            delegate: Kirigami.NavigationTabButton {
                width: tabBar.buttonWidth
                action: modelData
                foregroundColor: Theme.secondary
                highlightForegroundColor: Theme.accent
                highlightBarColor: Theme.accent
                Accessible.onPressAction: modelData.trigger()

                FocusFrame {}
            }
        }
    }

    // Ctrl+F searches a place from the screen that has a place search (the map by default).
    Shortcut {
        sequence: StandardKey.Find
        onActivated: {
            if (rootView.currentIndex === 1) {
                listTab.item.screen.openPlaceSearch()
            } else {
                rootView.currentIndex = 0
                mapScreen.openPlaceSearch()
            }
        }
    }
    Shortcut {
        sequences: [StandardKey.Refresh, "Ctrl+R"]
        onActivated: StationListModel.reload()
    }

    // A settings file that could not be read or saved, told once over any tab.
    Notice {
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
        // The tab asked for at launch, once the tabs' group holds them all.
        tabs[currentIndex].checked = true
        if (SettingsFile.notice !== "")
            settingsNotice.open()
        Startup.rootViewShown()
    }
}
