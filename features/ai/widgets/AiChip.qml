import QtQuick
import App

// A small outlined (or tinted) tag, with an optional icon (12 high unless told) before its text.
Rectangle {
    id: chip
    property string text
    property bool accent: false
    property bool filled: false
    property string icon: ""
    property real iconSize: 12
    // Above 0: the text's widest line; a longer text wraps.
    property real maxTextWidth: 0

    width: content.implicitWidth + ScreenUtil.w(10)
    height: Math.max(label.implicitHeight, icon.length > 0 ? iconSize : 0) + ScreenUtil.w(4)
    radius: ScreenUtil.w(4)
    color: filled ? AppTheme.colors.paletteTealA10 : "transparent"
    border.width: filled ? 0 : 1
    border.color: accent ? AppTheme.colors.paletteTeal : AppTheme.colors.borderDefault
    Row {
        id: content
        anchors.centerIn: parent
        spacing: ScreenUtil.w(2)
        ThemedImage {
            objectName: "aiChipIcon"
            visible: chip.icon.length > 0
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? chip.iconSize : 0
            height: chip.iconSize
            source: chip.icon
            tint: AppTheme.colors.textPrimary
        }
        Text {
            id: label
            objectName: "aiChipLabel"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.text
            width: chip.maxTextWidth > 0 ? Math.min(implicitWidth, chip.maxTextWidth) : implicitWidth
            wrapMode: chip.maxTextWidth > 0 ? Text.Wrap : Text.NoWrap
            color: chip.accent || chip.filled ? AppTheme.colors.paletteTeal : AppTheme.colors.textSecondary
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(10)
        }
    }
}
