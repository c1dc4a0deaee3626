import QtQuick
import App

// The trade kit's square checkbox; a tap reports the opposite of value.
CustomInkWell {
    id: root

    property bool value: false
    property real size: 16
    signal toggled(bool value)

    implicitWidth: root.size
    implicitHeight: root.size
    onTap: root.toggled(!root.value)

    Rectangle {
        anchors.fill: parent
        radius: 2
        color: root.value ? AppThemeData.colors.themeNormal : "transparent"
        border.width: root.value ? 0 : 1.5
        border.color: AppThemeData.colors.textTertiary
        Text {
            anchors.centerIn: parent
            visible: root.value
            text: "\u2713"
            color: "white"
            font.pixelSize: root.size * 0.8
        }
    }
}
