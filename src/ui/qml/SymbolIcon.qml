import QtQuick 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// An icon by the platform's symbol name: the system theme's icon of that meaning, recoloured,
// or the bundled icon font's glyph where the theme has nothing close. Sized by its font.
Item {
    id: icon

    property string symbol
    property color color: Theme.primary
    property alias font: glyph.font
    readonly property string themeName: Icons.themeName(symbol)

    implicitWidth: themeName !== "" ? font.pixelSize : glyph.implicitWidth
    implicitHeight: themeName !== "" ? font.pixelSize : glyph.implicitHeight

    // Made only for a symbol the theme has: each Kirigami icon brings its own theme object,
    // and every map marker holds a crown drawn from the font.
    Loader {
        anchors.centerIn: parent
        active: icon.themeName !== ""
        sourceComponent: Kirigami.Icon {
            objectName: "themeIcon"
            width: icon.font.pixelSize
            height: width
            source: icon.themeName
            color: icon.color
            isMask: true
        }
    }
    Text {
        id: glyph

        anchors.fill: parent
        visible: icon.themeName === ""
        font.family: Icons.fontFamily
        font.pixelSize: 24
        text: visible ? Icons.glyph(icon.symbol) : ""
        color: icon.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
