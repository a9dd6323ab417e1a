import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A note under a group of form fields. It wraps at the fields' width instead of widening the
// form to its own length.
Text {
    Layout.fillWidth: true
    Layout.preferredWidth: Kirigami.Units.gridUnit * 16
    font: Theme.footnote
    color: Theme.secondary
    wrapMode: Text.Wrap
}
