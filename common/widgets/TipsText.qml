import QtQuick
import App

// A small coloured tag: level "success", "info", "error" or "warn".
Rectangle {
    id: root

    property string message
    property string level: "info"
    property real fontSize: ScreenUtil.sp(12)

    objectName: "tipsText"
    implicitWidth: label.implicitWidth + 2 * ScreenUtil.w(4)
    implicitHeight: label.implicitHeight + 2 * ScreenUtil.w(2)
    radius: ScreenUtil.w(2)
    clip: true
    color: root.level === "success" ? AppTheme.colors.successColor
         : root.level === "error" ? AppTheme.colors.errorColor
         : root.level === "warn" ? AppTheme.colors.warnColor
         : AppTheme.colors.infoColor

    StyledText {
        id: label
        objectName: "tipsTextLabel"
        x: ScreenUtil.w(4)
        y: ScreenUtil.w(2)
        width: root.width - 2 * ScreenUtil.w(4)
        weight: "medium"
        pixelSize: root.fontSize
        text: root.message
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        color: root.level === "success" ? AppTheme.colors.accentSuccess
             : root.level === "error" ? AppTheme.colors.accentError
             : root.level === "warn" ? AppTheme.colors.warnBg
             : AppTheme.colors.infoBg
    }
}
