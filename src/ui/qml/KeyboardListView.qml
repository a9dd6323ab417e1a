import QtQuick 2.15

// A list of rows that is one stop for Tab: the arrows move in its rows and Enter opens the one
// reached. Reached with Tab, it picks its first row, so that the row's frame shows where the
// keys are.
ListView {
    id: list

    // No row picked until one is chosen, also when the list is made over rows already there.
    currentIndex: -1
    activeFocusOnTab: true
    Keys.onDownPressed: incrementCurrentIndex()
    Keys.onUpPressed: decrementCurrentIndex()
    Keys.onReturnPressed: if (currentItem) currentItem.clicked()
    Keys.onEnterPressed: if (currentItem) currentItem.clicked()
    // Tab moves the focus on its press: its release comes to the list it reached.
    Keys.onReleased: {
        if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) && currentIndex < 0 && count > 0)
            currentIndex = 0
    }
}
