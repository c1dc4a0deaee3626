import QtQuick
import App

// The underline under a selected tab: a fixed width (at most the tab's) centred, or the tab's full
// width less the insets; a line with square ends, or a filled bar when a radius is given.
Item {
    id: root

    property rect tab: Qt.rect(0, 0, width, height)
    /// The underline's {color, width}.
    property var borderSide: ({color: AppTheme.colors.textPrimary, width: ScreenUtil.w(2)})
    property real indicatorWidth: 0
    property var borderRadius: undefined
    /// {left, top, right, bottom}; sides left out count as 0.
    property var insets: ({left: 0, top: 0, right: 0, bottom: 0})
    readonly property rect indicatorRect: TabIndicatorGeometry.underline(root.tab, root.insets.left || 0, root.insets.top || 0,
                                                                          root.insets.right || 0, root.insets.bottom || 0,
                                                                          root.indicatorWidth, root.borderSide.width)

    objectName: "exUnderlineTabIndicator"

    Rectangle {
        objectName: "exUnderlineTabIndicatorBar"
        x: root.indicatorRect.x
        y: root.indicatorRect.y
        width: root.indicatorRect.width
        height: root.indicatorRect.height
        radius: root.borderRadius !== undefined ? root.borderRadius : 0
        color: root.borderSide.color
    }
}
