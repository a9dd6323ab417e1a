import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A station's detail as the column beside the screens, where a wide window has room for it;
// its close button or Esc closes it.
StationDetailView {
    objectName: "detailColumn"
    closable: true
    // As the root view, the scheme of the app rather than that of the page row.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Kirigami.ColumnView.fillWidth: false
}
