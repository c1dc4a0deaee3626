import QtQuick
import App

// A notice box with a level icon: level is "success", "info", "error", "warn" or "custom" (with
// customColor and customIcon). content, when given, replaces the message text.
Rectangle {
    id: root

    property string message
    property string level: "info"
    property var customColor: undefined
    property string customIcon
    property Component content: null

    readonly property string iconPath: root.level === "custom" ? root.customIcon
                                       : "assets/images/common/ic_tips_" + root.level + ".svg"

    objectName: "tipsMessage"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: Math.max(ScreenUtil.w(40), Math.max(icon.y + icon.height, body.height) + 2 * ScreenUtil.w(10))
    radius: ScreenUtil.w(6)
    clip: true
    color: root.level === "success" ? AppTheme.colors.successColor
         : root.level === "info" ? AppTheme.colors.infoColor
         : root.level === "error" ? AppTheme.colors.errorColor
         : root.level === "warn" ? AppTheme.colors.warnColor
         : (root.customColor !== undefined ? root.customColor : "transparent")

    ThemedImage {
        id: icon
        objectName: "tipsMessageIcon"
        x: ScreenUtil.w(12)
        y: ScreenUtil.w(10) + ScreenUtil.w(2)
        width: ScreenUtil.w(18)
        height: ScreenUtil.w(18)
        source: root.iconPath
    }

    Loader {
        id: body
        x: icon.x + icon.width + ScreenUtil.w(8)
        y: ScreenUtil.w(10)
        width: root.width - x - ScreenUtil.w(12)
        sourceComponent: root.content !== null ? root.content : messageText
    }

    Component {
        id: messageText

        StyledText {
            objectName: "tipsMessageText"
            text: root.message
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textPrimary
            // A line is 1.6 times the text size (a proportional height would multiply the font's own line).
            lineHeightMode: Text.FixedHeight
            lineHeight: 1.6 * pixelSize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 10000
            elide: Text.ElideRight
        }
    }
}
