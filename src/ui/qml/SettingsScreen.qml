import QtQuick 2.15
import Daruvel 1.0

ScreenPlaceholder {
    objectName: "SettingsScreen"
    title: "Réglages"
}
