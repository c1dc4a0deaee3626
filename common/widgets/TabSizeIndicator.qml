import QtQuick
import App

// A fixed-width underline (22 when not given) centred under the tab: a line with square ends, or,
// with rounded, a pill with round ends.
Item {
    id: root

    property rect tab: Qt.rect(0, 0, width, height)
    property real indicatorWidth: 22
    /// The line's {color, width}.
    property var borderSide: ({color: AppTheme.colors.textPrimary, width: 2})
    readonly property real _sideWidth: root.borderSide.width
    property bool rounded: false
    /// {left, top, right, bottom}; sides left out count as 0.
    property var insets: ({left: 0, top: 0, right: 0, bottom: 0})
    readonly property rect indicatorRect: TabIndicatorGeometry.sizeIndicator(root.tab, root.insets.left || 0, root.insets.top || 0,
                                                                             root.insets.right || 0, root.insets.bottom || 0,
                                                                             root.indicatorWidth, root._sideWidth)

    objectName: "tabSizeIndicator"

    Rectangle {
        objectName: "tabSizeIndicatorBar"
        // The rounded form strokes a rounded rectangle one side-width tall with a pen as wide: a pill
        // twice the side's width, ends of radius the side's width, still on the bottom edge.
        x: root.indicatorRect.x
        y: root.rounded ? root.indicatorRect.y + root.indicatorRect.height - 2 * root._sideWidth : root.indicatorRect.y
        width: root.indicatorRect.width
        height: root.rounded ? 2 * root._sideWidth : root.indicatorRect.height
        radius: root.rounded ? root._sideWidth : 0
        color: root.borderSide.color
    }
}
