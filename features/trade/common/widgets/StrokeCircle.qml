import QtQuick
import App

// A slider thumb: a disc in the ring colour with a 3-wide rim in the thumb colour, lifted by a
// shadow that grows while dragged.
Item {
    id: root

    property color ringColor: AppTheme.colors.pageSecondary
    property color thumbColor: AppTheme.colors.textPrimary
    property color disabledThumbColor: AppTheme.colors.textTertiary
    property real radius: 10
    property bool pressed: false
    property bool enabled: true
    readonly property real elevation: root.pressed ? 2 : 1

    objectName: "strokeCircle"
    implicitWidth: 2 * root.radius
    implicitHeight: 2 * root.radius

    BoxShadow {
        id: shadow
        anchors.fill: parent
        anchors.margins: -shadow.extent
        color: "#66000000"
        cornerRadius: root.radius
        blurRadius: root.elevation
        offsetY: root.elevation / 2
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.enabled ? root.thumbColor : root.disabledThumbColor
        Behavior on color { ColorAnimation { duration: 150 } }
        Rectangle {
            anchors.centerIn: parent
            width: 2 * (root.radius - 3)
            height: width
            radius: width / 2
            antialiasing: false
            color: root.ringColor
        }
    }
}
