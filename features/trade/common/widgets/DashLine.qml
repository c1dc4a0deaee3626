import QtQuick

// A horizontal dashed line: width / (dash + gap) dashes spread over the width.
Item {
    id: root

    property real dashLength: 3
    property real gap: 2
    property real thickness: 1
    property color color: "#808080"
    readonly property int count: Math.floor(root.width / (root.dashLength + root.gap))

    implicitHeight: root.thickness

    Repeater {
        model: root.count
        delegate: Rectangle {
            required property int index
            x: root.count > 1 ? index * (root.width - root.dashLength) / (root.count - 1) : 0
            y: (root.height - root.thickness) / 2
            width: root.dashLength
            height: root.thickness
            color: root.color
        }
    }
}
