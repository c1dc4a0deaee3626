import QtQuick
import App

// The small pill at the right end of a futures list row; the row handles the tap.
Rectangle {
    id: root
    property alias text: label.text
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 16 + 8
    radius: height / 2
    color: AppTheme.colors.btnSecondary
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        font.pointSize: ScreenUtil.spFont(12)
        lineHeightMode: Text.FixedHeight
        lineHeight: 16
        verticalAlignment: Text.AlignVCenter
        color: AppTheme.colors.textPrimary
    }
}
