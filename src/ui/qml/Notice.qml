import QtQuick 2.15
import QtQuick.Controls 2.15

// A short message over the screens for a few seconds, which never takes a tap.
ToolTip {
    id: notice

    TapThrough { popup: notice }
}
