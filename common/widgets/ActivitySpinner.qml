import QtQuick
import App

// A small activity spinner: twelve ticks around a centre, the brightest one stepping round once a
// second. It steps only while shown, so a hidden spinner draws no frames.
Item {
    id: root
    objectName: "activitySpinner"

    property real radius: 10
    property color color: AppTheme.colors.textTertiary

    implicitWidth: 2 * root.radius
    implicitHeight: 2 * root.radius

    property int step: 0

    Repeater {
        model: 12
        Rectangle {
            required property int index
            x: root.width / 2 - width / 2
            y: root.height / 2 - root.radius
            width: Math.max(1, root.radius * 0.2)
            height: root.radius * 0.5
            radius: width / 2
            color: root.color
            opacity: 1 - ((index - root.step + 12) % 12) / 12 * 0.85
            transform: Rotation {
                origin.x: width / 2
                origin.y: root.radius
                angle: index * 30
            }
        }
    }

    NumberAnimation on step {
        from: 0
        to: 12
        duration: 1000
        loops: Animation.Infinite
        running: root.visible && root.opacity > 0
    }
}
