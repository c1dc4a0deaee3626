import QtQuick
import App

// A small coloured tag: level "success", "info", "error" or "warn"; "rise" and "fall" take the
// user's rise and fall colours (a buy tag rises, a sell tag falls).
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
    color: root.level === "rise" ? AppTheme.colors.positiveA10
         : root.level === "fall" ? AppTheme.colors.negativeA10
         : root.level === "success" ? AppTheme.colors.successColor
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
        color: root.level === "rise" ? AppTheme.colors.positive
             : root.level === "fall" ? AppTheme.colors.negative
             : root.level === "success" ? AppTheme.colors.accentSuccess
             : root.level === "error" ? AppTheme.colors.accentError
             : root.level === "warn" ? AppTheme.colors.warnBg
             : AppTheme.colors.infoBg
    }
}
