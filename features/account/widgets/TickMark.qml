import QtQuick
import App

// A tick drawn as a picture: the app's font has no check-mark glyph, so a text tick falls back to
// whatever another font draws.
Item {
    id: root

    property real size: 12
    property color color: AppTheme.colors.textPrimary

    objectName: "tickMark"
    implicitWidth: root.size
    implicitHeight: root.size

    ThemedImage {
        anchors.fill: parent
        source: "assets/images/account/tick.svg"
        tint: root.color
    }
}
