import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A screen still to come: its title and a line about the loaded stations.
Page {
    id: screen

    default property alias content: column.data

    background: null

    Column {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 44
        spacing: 12

        Text {
            text: screen.title
            font.pixelSize: Theme.largeTitle.pixelSize
            font.bold: true
            color: Theme.primary
        }
        Text {
            objectName: "summary"
            width: parent.width
            text: StoreSummary.text
            font: Theme.body
            color: Theme.secondary
            wrapMode: Text.Wrap
        }
    }
}
