import QtQuick
import App

// The app's node slider with its fixed proportions and colours.
NodeSliderBar {
    objectName: "appSliderBar"
    trackHeight: ScreenUtil.w(1)
    minValue: 1
    nodeSize: ScreenUtil.w(8)
    nodeBorderWidth: ScreenUtil.w(1.8)
    thumbSize: ScreenUtil.w(8)
    thumbBorderWidth: ScreenUtil.w(2.5)
    inactiveColor: AppTheme.colors.cardBg1
    activeColor: AppTheme.colors.white78
    labelToken: "regular12textTertiary"
}
