import QtQuick
import App

Text {
    objectName: "appThemedText"
    text: "Aa"
    color: AppTheme.colors.textPrimary
}
