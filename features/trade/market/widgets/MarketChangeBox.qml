import QtQuick
import App

// The coloured change box of a market row: rise and fall colours, a neutral one at zero.
Rectangle {
    id: root

    property string text
    property int sign: 0
    property color neutralColor: AppTheme.colors.textTertiary
    property color textColor: "white"
    property int textWeight: Font.Medium
    property real textSize: 12

    width: ScreenUtil.w(74)
    height: ScreenUtil.h(32)
    radius: ScreenUtil.r(4)
    color: ChangeColors.of(root.sign, root.neutralColor)

    Text {
        objectName: "changeText"
        anchors.centerIn: parent
        width: parent.width - ScreenUtil.w(6)
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: root.text
        color: root.textColor
        font.family: AppTheme.fontFamily
        font.weight: root.textWeight
        font.pointSize: ScreenUtil.spFont(root.textSize)
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: ScreenUtil.spFont(Math.min(12, root.textSize))
        elide: Text.ElideNone
    }
}
