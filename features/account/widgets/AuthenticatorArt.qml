import QtQuick
import App

// Our drawing of an authenticator app: a rounded tile with a six-digit code, and a download arrow
// under it on the download page.
Item {
    id: root
    property bool download: false
    implicitWidth: 140
    implicitHeight: 140
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.7
        height: width
        radius: width * 0.22
        color: AppTheme.isDarkMode ? "#1F2A2E" : "#E9F8FA"
        border.width: 2
        border.color: AppTheme.colors.themeNormal
        StyledText {
            anchors.centerIn: parent
            text: "123 456"
            weight: "bold"
            pixelSize: Math.max(8, parent.width * 0.16)
            color: AppTheme.colors.themeNormal
        }
    }
    SafeSvgAsset {
        visible: root.download
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 24
        height: 24
        path: "assets/image/svg/arrow_down.svg"
        colorFilter: AppTheme.colors.textSecondary
    }
}
