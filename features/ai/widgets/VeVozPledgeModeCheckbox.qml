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
        ThemedImage {
            objectName: "pledgeModeTick"
            anchors.centerIn: parent
            visible: root.checked
            width: 14
            height: 14
            source: "assets/image/svg/icon_checkmark.svg"
            tint: AppTheme.colors.bgCommonPrimary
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
