import QtQuick
import App
import App.features.account

// A tick box with its label; a tap flips it and reports the new value.
Row {
    id: root
    property string text
    property bool checked: false
    signal toggled(bool value)
    spacing: 6
    height: 24
    Rectangle {
        objectName: "infoCheckBoxMark"
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 3
        color: root.checked ? AppTheme.colors.textPrimary : "transparent"
        border.width: 1.5
        border.color: root.checked ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
        TickMark {
            anchors.centerIn: parent
            visible: root.checked
            color: AppTheme.colors.bgCommonPrimary
            size: ScreenUtil.sp(11)
        }
    }
    StyledText {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 22
        elide: Text.ElideRight
        text: root.text
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }
    TapHandler { onTapped: root.toggled(!root.checked) }
}
