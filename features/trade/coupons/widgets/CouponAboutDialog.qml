import QtQuick
import App

// The about sheet of the coupon page: one heading and text per kind.
Flickable {
    id: root
    objectName: "couponAboutDialog"
    property var sections: []
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: Math.min(column.height, ScreenUtil.screenHeight * 0.6)
    contentHeight: column.height
    clip: true
    Column {
        id: column
        x: ScreenUtil.w(16)
        width: root.width - ScreenUtil.w(32)
        bottomPadding: ScreenUtil.w(24)
        spacing: ScreenUtil.w(8)
        Repeater {
            model: root.sections
            Column {
                required property var modelData
                width: column.width
                spacing: ScreenUtil.w(6)
                StyledText { text: modelData.heading; weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                StyledText { width: parent.width; text: modelData.text; pixelSize: ScreenUtil.sp(12); lineHeightMode: Text.FixedHeight; lineHeight: 1.6 * ScreenUtil.fontPixels(font); color: AppTheme.colors.textSecondary; wrapMode: Text.Wrap }
            }
        }
    }
}
