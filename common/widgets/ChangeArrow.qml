import QtQuick
import App

// The arrow after a change figure: a solid triangle pointing up for a rise and down otherwise (a flat
// change included), in the figure's colour, 14 by 14 as the figure's icon.
Item {
    id: root

    property bool up: false
    property color color: AppTheme.colors.textTertiary

    implicitWidth: 14
    implicitHeight: 14

    // A square turned by 45 degrees, half of it cut off by the box: what shows is the triangle.
    Item {
        anchors.centerIn: parent
        width: Math.round(root.width * 10 / 24)
        height: width / 2
        clip: true
        Rectangle {
            width: parent.width / Math.SQRT2
            height: width
            x: (parent.width - width) / 2
            y: root.up ? parent.height - height / 2 : -height / 2
            rotation: 45
            antialiasing: true
            color: root.color
        }
    }
}
