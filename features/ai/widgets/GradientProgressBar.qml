import QtQuick
import App

// A thin pill track with a left-aligned gradient fill as long as the value (clamped to 0..1).
Rectangle {
    id: root

    property real value: 0
    property real barHeight: ScreenUtil.w(6)
    property real borderRadius: root.barHeight / 2
    property var colors: ["#CDFF8C", "#4BEEE8", "#00D9FF"]
    readonly property real shown: Math.max(0, Math.min(1, isFinite(root.value) ? root.value : 0))

    objectName: "gradientProgressBar"
    height: root.barHeight
    radius: root.borderRadius
    color: AppTheme.colors.paletteTealA10

    Rectangle {
        objectName: "gradientProgressFill"
        width: parent.width * root.shown
        height: parent.height
        radius: root.borderRadius
        visible: width > 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.colors[0] }
            GradientStop { position: 0.5; color: root.colors[1] }
            GradientStop { position: 1; color: root.colors[2] }
        }
    }
}
