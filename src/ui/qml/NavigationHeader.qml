import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// A screen's navigation bar: optional leading and trailing buttons over a large title, the
// demo mark beside the title and, when given, a line under it.
ToolBar {
    id: bar

    property string title
    property string subtitle
    default property alias trailing: trailingRow.data
    property alias leading: leadingRow.data

    contentHeight: content.implicitHeight
    background: Rectangle { color: Theme.background }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 44

            Row { id: leadingRow }
            Item { Layout.fillWidth: true }
            Row { id: trailingRow }
        }
        RowLayout {
            Layout.leftMargin: 8
            Layout.bottomMargin: 4
            spacing: 10

            Text {
                text: bar.title
                font.pixelSize: Theme.largeTitle.pixelSize
                font.bold: true
                color: Theme.primary
            }
            DemoMark {}
        }
        Text {
            objectName: "headerSubtitle"
            visible: bar.subtitle !== ""
            Layout.leftMargin: 8
            Layout.bottomMargin: 4
            text: bar.subtitle
            font: Theme.subheadline
            color: Theme.secondary
        }
    }
}
