import QtQuick.Controls 2.15

// A button with a text, framed once Tab reaches it: the desktop's style draws no focus on its
// buttons, Material none on a checked one.
Button {
    FocusFrame {}
}
