import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.kirigami 2.20 as Kirigami

// A menu of options that shows the model's choice, also after a pick the model refused. Named
// after its form label.
ComboBox {
    id: box

    property int chosenIndex

    currentIndex: chosenIndex
    Accessible.name: Kirigami.FormData.label
    // The box set its own index; follow the model again.
    onActivated: currentIndex = Qt.binding(() => box.chosenIndex)
}
