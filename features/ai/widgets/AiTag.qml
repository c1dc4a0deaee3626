import QtQuick
import App

// A tag in its own colour on a faint background of that colour.
Rectangle {
    property string text
    property color tint: AppTheme.colors.paletteTeal

    width: label.implicitWidth + ScreenUtil.w(8)
    height: label.implicitHeight + ScreenUtil.w(2)
    radius: ScreenUtil.w(2)
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.1)
    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: parent.text
        color: parent.tint
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(10)
    }
}
