import QtQuick
import App

// The last-sign-in device's picture: a phone or a computer.
SafeSvgAsset {
    id: root
    property bool computer: false
    property color color: AppTheme.colors.textPrimary
    implicitWidth: 20
    implicitHeight: 20
    path: root.computer ? "assets/images/account/ic_security_info_computer.svg" : "assets/images/account/ic_security_info_mobile.svg"
    colorFilter: root.color
}
