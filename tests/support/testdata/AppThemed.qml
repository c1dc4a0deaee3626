import QtQuick
import App

StyledText {
    objectName: "appThemedText"
    text: "Aa"
    color: AppTheme.colors.textPrimary
}
