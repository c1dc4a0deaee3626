import QtQuick
import App

// A full-width pill-shaped button: primary is filled with the primary text colour, the other with
// a neutral background.
Rectangle {
    id: root
    property string text
    property bool primary: false
    signal tapped()
    width: parent ? parent.width : 200
    height: 44
    radius: height / 2
    color: root.primary ? AppTheme.colors.textPrimary : AppTheme.colors.bg3
    StyledText {
        anchors.centerIn: parent
        text: root.text
        weight: "medium"
        pixelSize: ScreenUtil.sp(15)
        color: root.primary ? AppTheme.colors.bgCommonPrimary : AppTheme.colors.textPrimary
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
