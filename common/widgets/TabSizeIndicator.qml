import QtQuick
import App

// A fixed-width underline (22 when not given) centred under the tab: a line with square ends, or,
// with rounded, a pill with round ends.
Item {
    id: root

    property rect tab: Qt.rect(0, 0, width, height)
    property real indicatorWidth: 22
    property color sideColor: AppTheme.colors.textPrimary
    property real sideWidth: 2
    property bool rounded: false
    property real insetLeft: 0
    property real insetTop: 0
    property real insetRight: 0
    property real insetBottom: 0
    readonly property rect indicatorRect: TabIndicatorGeometry.sizeIndicator(root.tab, root.insetLeft, root.insetTop, root.insetRight,
                                                                             root.insetBottom, root.indicatorWidth, root.sideWidth)

    objectName: "tabSizeIndicator"

    Rectangle {
        objectName: "tabSizeIndicatorBar"
        // The rounded form strokes a rounded rectangle one side-width tall with a pen as wide: a pill
        // twice the side's width, ends of radius the side's width, still on the bottom edge.
        x: root.indicatorRect.x
        y: root.rounded ? root.indicatorRect.y + root.indicatorRect.height - 2 * root.sideWidth : root.indicatorRect.y
        width: root.indicatorRect.width
        height: root.rounded ? 2 * root.sideWidth : root.indicatorRect.height
        radius: root.rounded ? root.sideWidth : 0
        color: root.sideColor
    }
}
