import QtQuick
import App

Row {
    id: root

    property string leftText
    property string rightText

    Text {
        width: root.width / 2
        text: root.leftText
        color: AppThemeData.colors.textSecondary
        font.family: AppThemeData.fontFamily
        font.pixelSize: 13
    }
    Text {
        width: root.width / 2
        horizontalAlignment: Text.AlignRight
        text: root.rightText
        color: AppThemeData.colors.textSecondary
        font.family: AppThemeData.fontFamily
        font.pixelSize: 13
    }
}
