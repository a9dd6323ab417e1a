import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// The wait for a position before the first search, loading, the last error with a retry, no
// station, or the price spread and the count.
Rectangle {
    id: bar

    property MapScreenModel model

    implicitHeight: content.implicitHeight + 24 + (storedLabel.visible ? storedLabel.height + 4 : 0)
    radius: 16
    color: Theme.material

    // Stations from the local database, whatever the case below.
    Text {
        id: storedLabel

        objectName: "storedPrices"
        visible: text !== ""
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        text: bar.model.storedText
        font: Theme.caption
        color: Theme.secondary
        elide: Text.ElideRight
    }

    RowLayout {
        id: content

        objectName: "statusBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 12

        // Waiting, then loading.
        BusyIndicator {
            visible: bar.model.status === MapScreenModel.Loading
                     || bar.model.status === MapScreenModel.WaitingForPosition
            running: visible
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        Text {
            objectName: "statusWaiting"
            visible: bar.model.status === MapScreenModel.WaitingForPosition
            text: "Recherche de votre position…"
            font: Theme.subheadline
            color: Theme.primary
            Layout.fillWidth: true
        }
        Text {
            visible: bar.model.status === MapScreenModel.Loading
            text: "Chargement des prix…"
            font: Theme.subheadline
            color: Theme.primary
            Layout.fillWidth: true
        }

        ErrorMessage {
            objectName: "statusError"
            visible: bar.model.status === MapScreenModel.Error
            text: bar.model.errorMessage
            canRetry: true
            onRetry: bar.model.retry()
            Layout.fillWidth: true
        }

        // No station.
        SymbolIcon {
            visible: bar.model.status === MapScreenModel.NoStation
            symbol: "fuelpump.slash"
            color: Theme.secondary
            font.pixelSize: 20
        }
        Text {
            objectName: "statusNoStation"
            visible: bar.model.status === MapScreenModel.NoStation
            text: "Aucune station ne correspond. Élargissez le rayon ou les filtres."
            font: Theme.caption
            color: Theme.primary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // The spread.
        StatPill {
            objectName: "minPill"
            visible: bar.model.status === MapScreenModel.Stats
            title: "Min"
            value: bar.model.minText
            color: Theme.green
        }
        StatPill {
            visible: bar.model.status === MapScreenModel.Stats
            title: "Moy."
            value: bar.model.averageText
            color: Theme.orange
        }
        StatPill {
            visible: bar.model.status === MapScreenModel.Stats
            title: "Max"
            value: bar.model.maxText
            color: Theme.red
        }
        Item {
            visible: bar.model.status === MapScreenModel.Stats
            Layout.fillWidth: true
        }
        Column {
            visible: bar.model.status === MapScreenModel.Stats

            Text {
                objectName: "stationCount"
                anchors.right: parent.right
                text: bar.model.stationCount
                font: Theme.headline
                color: Theme.primary
            }
            Text {
                anchors.right: parent.right
                text: "stations"
                font: Theme.caption2
                color: Theme.secondary
            }
        }
    }
}
