import QtQuick
import App

// The warning box of the e-mail and mobile binding pages; every level looks the same.
Rectangle {
    id: root

    /// Every use passes Warn; the level does not change the look.
    enum RavuTipLevel { Warn }

    property string message
    property int level: RavuTipsMessage.Warn

    objectName: "ravuTipsMessage"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: Math.max(ScreenUtil.w(40), Math.max(icon.y + icon.height, text.height) + 2 * ScreenUtil.w(10))
    radius: ScreenUtil.w(8)
    clip: true
    color: AppTheme.colors.pageTertiary

    ThemedImage {
        id: icon
        objectName: "ravuTipsMessageIcon"
        x: ScreenUtil.w(12)
        y: ScreenUtil.w(10) + ScreenUtil.w(2)
        width: ScreenUtil.w(16)
        height: ScreenUtil.w(16)
        source: AppThemeData.isDarkMode ? "assets/ravu_images/common/icon-tips-warn-black.svg"
                                        : "assets/ravu_images/common/icon-tips-warn.svg"
    }

    StyledText {
        id: text
        objectName: "ravuTipsMessageText"
        x: icon.x + icon.width + ScreenUtil.w(8)
        y: ScreenUtil.w(10)
        width: root.width - x - ScreenUtil.w(12)
        text: root.message
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.textPrimary
        lineHeightMode: Text.FixedHeight
        lineHeight: 16 / 12 * pixelSize
        wrapMode: Text.Wrap
    }
}
