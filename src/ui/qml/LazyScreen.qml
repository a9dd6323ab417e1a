import QtQuick 2.15

// A tab's screen, made the first time its tab shows: the app starts with only the screen in
// view to build and draw, and a screen once made keeps its state.
Loader {
    active: false
    onVisibleChanged: if (visible) active = true
    Component.onCompleted: if (visible) active = true
}
