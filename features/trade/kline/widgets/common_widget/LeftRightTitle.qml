import QtQuick
import App

Row {
    id: root

    property string leftText
    property string rightText

    Text {
        objectName: "leftRightTitleText"
        width: root.width / 2
        textFormat: Text.PlainText
        text: root.leftText
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.pixelSize: 13
    }
    Text {
        objectName: "leftRightTitleText"
        width: root.width / 2
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        text: root.rightText
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.pixelSize: 13
    }
}
