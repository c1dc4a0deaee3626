import QtQuick
import App

// A rounded bar across the tab, raised half its thickness off the bottom edge.
Item {
    id: root

    property rect tab: Qt.rect(0, 0, width, height)
    property real barHeight: ScreenUtil.w(2)
    property color color: AppTheme.colors.textPrimary
    property real radius: ScreenUtil.r(9)
    readonly property rect indicatorRect: TabIndicatorGeometry.roundedUnderline(root.tab, root.barHeight)

    objectName: "roundedUnderlineTabIndicator"

    Rectangle {
        objectName: "roundedUnderlineTabIndicatorBar"
        x: root.indicatorRect.x
        y: root.indicatorRect.y
        width: root.indicatorRect.width
        height: root.indicatorRect.height
        radius: Math.min(root.radius, height / 2)
        color: root.color
    }
}
