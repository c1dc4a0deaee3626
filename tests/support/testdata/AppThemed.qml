import QtQuick
import App

Text {
    objectName: "appThemedText"
    textFormat: Text.PlainText
    text: "Aa"
    color: AppTheme.colors.textPrimary
}
