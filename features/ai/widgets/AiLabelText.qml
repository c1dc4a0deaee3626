import QtQuick
import App

// A body text of the AI order screens in one of three looks: primary, secondary or accent.
Text {
    property string look: "primary"
    property real size: 14
    property bool bold: false

    color: look === "accent" ? AppTheme.colors.paletteTeal
         : look === "secondary" ? AppTheme.colors.textSecondary
         : look === "rise" ? AppTheme.colors.positive
         : look === "fall" ? AppTheme.colors.negative
         : AppTheme.colors.textPrimary
    font.family: AppTheme.fontFamily
    font.weight: bold ? Font.DemiBold : Font.Normal
    font.pointSize: ScreenUtil.spFont(size)
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
