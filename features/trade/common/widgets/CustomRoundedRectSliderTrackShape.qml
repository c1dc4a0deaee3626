import QtQuick
import App

// A slider track spanning the slider's full width (no inset for the thumb), the active and the
// inactive parts equally high, with rounded ends.
Item {
    id: root

    property real trackHeight: 1
    property real position: 0
    property color activeColor: AppTheme.colors.textPrimary
    property color inactiveColor: AppTheme.colors.bg3

    objectName: "customRoundedRectSliderTrackShape"
    implicitWidth: 200
    implicitHeight: root.trackHeight

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: root.trackHeight
        radius: root.trackHeight / 2
        color: root.inactiveColor
        Rectangle {
            width: Math.max(0, Math.min(1, root.position)) * parent.width
            height: parent.height
            radius: parent.radius
            color: root.activeColor
        }
    }
}
