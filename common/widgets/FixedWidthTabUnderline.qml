import QtQuick
import App

// The tab bar's fixed-width underline: width by height, centred on the tab's bottom edge.
Item {
    id: root

    property rect tab: Qt.rect(0, 0, width, height)
    property color color: AppTheme.colors.brand
    property real lineWidth: ScreenUtil.w(24)
    property real lineHeight: ScreenUtil.h(2)
    readonly property rect indicatorRect: TabIndicatorGeometry.fixedWidth(root.tab, root.lineWidth, root.lineHeight)

    objectName: "fixedWidthTabUnderline"

    Rectangle {
        objectName: "fixedWidthTabUnderlineBar"
        visible: root.indicatorRect.width > 0
        x: root.indicatorRect.x
        y: root.indicatorRect.y
        width: root.indicatorRect.width
        height: root.indicatorRect.height
        color: root.color
    }
}
