import QtQuick
import App

// The tab bar's indicator: a bar 16 wide and 3 high with radius 1, centred under its tab (its
// parent) and resting on the tab's bottom, less the tab bar's indicator inset.
//   CustomIndicator { visible: selected; color: AppTheme.colors.textPrimary }
Rectangle {
    id: root

    property real bottomInset: 0

    objectName: "customIndicator"
    width: ScreenUtil.w(16)
    // Its height follows the screen's height, as the tab bar's does.
    height: ScreenUtil.h(3)
    radius: ScreenUtil.r(1)
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: root.bottomInset
}
