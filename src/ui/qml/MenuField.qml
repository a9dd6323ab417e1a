import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.kirigami 2.20 as Kirigami

// A menu of options that shows the model's choice, also after a pick the model refused. As wide
// as its longest option; named after its form label.
ComboBox {
    id: box

    property int chosenIndex

    // The longest option, with the box's padding (its arrow included) and its text's.
    implicitWidth: {
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, metrics.advanceWidth(textAt(i)))
        return Math.ceil(widest) + leftPadding + rightPadding
               + contentItem.leftPadding + contentItem.rightPadding
    }
    currentIndex: chosenIndex
    Accessible.name: Kirigami.FormData.label
    // The box set its own index; follow the model again.
    onActivated: currentIndex = Qt.binding(() => box.chosenIndex)

    FontMetrics {
        id: metrics

        font: box.font
    }
}
