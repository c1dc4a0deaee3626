import QtQuick
import App

// The underline under a selected tab: a fixed width (at most the tab's) centred, or the tab's full
// width less the insets; a line with square ends, or a filled bar when a radius is given.
Item {
    id: root

    property rect tab: Qt.rect(0, 0, width, height)
    property color sideColor: AppTheme.colors.textPrimary
    property real sideWidth: ScreenUtil.w(2)
    property real indicatorWidth: 0
    property var borderRadius: undefined
    property real insetLeft: 0
    property real insetTop: 0
    property real insetRight: 0
    property real insetBottom: 0
    readonly property rect indicatorRect: TabIndicatorGeometry.underline(root.tab, root.insetLeft, root.insetTop, root.insetRight,
                                                                          root.insetBottom, root.indicatorWidth, root.sideWidth)

    objectName: "exUnderlineTabIndicator"

    Rectangle {
        objectName: "exUnderlineTabIndicatorBar"
        x: root.indicatorRect.x
        y: root.indicatorRect.y
        width: root.indicatorRect.width
        height: root.indicatorRect.height
        radius: root.borderRadius !== undefined ? root.borderRadius : 0
        color: root.sideColor
    }
}
