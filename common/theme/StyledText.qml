import QtQuick
import App

// A text in a style of TextStyles: StyledText { weight: "medium"; pixelSize: ScreenUtil.sp(12); color: ... }.
Text {
    id: root

    property string weight: "regular"
    property real pixelSize: ScreenUtil.sp(14)

    font.family: AppTheme.fontFamily
    font.weight: root.weight === "light" ? Font.Light
               : root.weight === "medium" ? Font.Medium
               : root.weight === "semiBold" ? Font.DemiBold
               : root.weight === "bold" ? Font.Bold : Font.Normal
    font.pointSize: ScreenUtil.pxFont(Math.max(1, root.pixelSize))
    font.letterSpacing: 0
    // Outside strings (names, messages, descriptions) are never markup: a text that means markup sets
    // textFormat and shows SafeMarkup.styled(...) of it.
    textFormat: Text.PlainText
}
