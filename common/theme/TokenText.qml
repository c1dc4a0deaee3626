import QtQuick
import App

// A text in one of the design tokens: TokenText { token: "regular14textSecondary"; text: "..." }.
// The style comes from the nearest theme carrier and follows theme, rise/fall and screen-scale changes.
Text {
    id: root

    property string token: "regular14textPrimary"
    readonly property textStyle textStyle: AppTheme.styles[root.token] ?? AppTheme.style(root.token)

    font: root.textStyle.font
    color: root.textStyle.color
    textFormat: Text.PlainText
}
