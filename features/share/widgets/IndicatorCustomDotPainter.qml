import QtQuick

// One page dot: a fully rounded bar 6 high, 2 above the middle of its box and 4 below, across the
// box's width, in one colour. The box keeps the dot's stated size; the bar may spill out of it.
Item {
    id: root

    property color color

    Rectangle {
        y: root.height / 2 - 2
        width: root.width
        height: 6
        radius: 10
        color: root.color
    }
}
