import QtQuick
import App
import App.features.trade

// The AI pages' pinned tab bar: the shared pinned header, stretched over the bar's height.
StickyWidgetDelegate {
    property real minExtent: ScreenUtil.w(44)
    property real maxExtent: minExtent
    objectName: "stickyTabBarDelegate"
    preferredSize: Math.max(minExtent, maxExtent)
}
