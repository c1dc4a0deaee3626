import QtQuick
import App

// One button of the AI dialogs and sheets: the accent (forward) style or the neutral one.
XTextButton {
    id: root

    property string text
    property bool accent: true

    height: ScreenUtil.w(44)
    backgroundColor: root.accent ? AppTheme.colors.paletteTeal : AppTheme.colors.bg3
    Text {
        textFormat: Text.PlainText
        text: root.text
        color: root.accent ? AppTheme.colors.textOnBtn : AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.weight: Font.Medium
        font.pointSize: ScreenUtil.spFont(14)
    }
}
