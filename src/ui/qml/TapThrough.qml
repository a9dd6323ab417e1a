import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// Makes a popup that only tells something (a tooltip, a short message) let every press through
// to the control under it, and close on it: the popup's item, masked by this one of no size,
// holds no point, so neither it nor the overlay keeps the press.
Item {
    property T.Popup popup

    onPopupChanged: {
        if (!popup)
            return
        popup.closePolicy = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        popup.contentItem.parent.containmentMask = this
    }
}
