import QtQuick
import App

// A small outlined (or tinted) tag.
Rectangle {
    property string text
    property bool accent: false
    property bool filled: false

    width: label.implicitWidth + ScreenUtil.w(10)
    height: label.implicitHeight + ScreenUtil.w(4)
    radius: ScreenUtil.w(4)
    color: filled ? AppTheme.colors.paletteTealA10 : "transparent"
    border.width: filled ? 0 : 1
    border.color: accent ? AppTheme.colors.paletteTeal : AppTheme.colors.borderDefault
    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: parent.text
        color: parent.accent || parent.filled ? AppTheme.colors.paletteTeal : AppTheme.colors.textSecondary
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(10)
    }
}
