import QtQuick
import App

// The square checkbox that turns a pledge tab's selection mode on and off, with its label.
Row {
    id: root
    property bool checked: false
    property string label
    signal toggled(bool on)
    spacing: 8
    height: 32
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 3
        border.width: 1
        border.color: root.checked ? AppTheme.colors.textPrimary : "#C4C7CA"
        color: root.checked ? AppTheme.colors.textPrimary : "transparent"
        Text {
            anchors.centerIn: parent
            visible: root.checked
            text: "\u2713"
            color: AppTheme.colors.bgCommonPrimary
            font.pointSize: ScreenUtil.spFont(10)
            font.weight: Font.Bold
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.label
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(13)
    }
    TapHandler { onTapped: root.toggled(!root.checked) }
}
