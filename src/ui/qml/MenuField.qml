import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A menu of options that shows the model's choice, also after a pick the model refused. As wide
// as its longest option; named after its form label. Its list draws its options alike in either
// style and scheme: on the cards' colour, the chosen one ticked, the one reached washed in the
// accent colour (the styles' own highlight puts the choice in a colour a dark scheme can't read).
ComboBox {
    id: box

    property int chosenIndex
    readonly property real widestOption: {
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, metrics.advanceWidth(textAt(i)))
        return Math.ceil(widest)
    }

    // The longest option, with the box's padding (its arrow included) and its text's.
    implicitWidth: widestOption + leftPadding + rightPadding
                   + contentItem.leftPadding + contentItem.rightPadding
    currentIndex: chosenIndex
    Accessible.name: Kirigami.FormData.label
    // The box set its own index; follow the model again.
    onActivated: currentIndex = Qt.binding(() => box.chosenIndex)
    popup.width: Math.max(width, widestOption + 3 * Kirigami.Units.gridUnit)

    delegate: ItemDelegate {
        id: option

        width: ListView.view ? ListView.view.width : box.width
        text: modelData
        font: box.font
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
        Accessible.checkable: true
        Accessible.checked: index === box.currentIndex
        Accessible.onPressAction: clicked()

        contentItem: RowLayout {
            spacing: Kirigami.Units.smallSpacing

            Text {
                Layout.fillWidth: true
                text: option.text
                font: option.font
                color: Theme.primary
                elide: Text.ElideRight
            }
            SymbolIcon {
                objectName: "chosenMark"
                visible: index === box.currentIndex
                symbol: "checkmark"
                font.pixelSize: 16
                color: Theme.accent
            }
        }
        background: Rectangle {
            color: option.highlighted || option.down
                   ? Qt.tint(Theme.card, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.2))
                   : Theme.card
        }
    }

    FontMetrics {
        id: metrics

        font: box.font
    }

    FocusFrame {}
}
