import QtQuick
import App

// The outline of a phone or of a monitor, for the last-sign-in device.
Item {
    id: root
    property bool computer: false
    property color color: AppTheme.colors.textPrimary
    implicitWidth: 20
    implicitHeight: 20
    Rectangle {
        visible: !root.computer
        anchors.centerIn: parent
        width: parent.width * 0.55
        height: parent.height * 0.9
        radius: 2
        color: "transparent"
        border.width: 1.5
        border.color: root.color
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 2; width: 3; height: 1.5; color: root.color }
    }
    Rectangle {
        visible: root.computer
        x: parent.width * 0.05
        y: parent.height * 0.12
        width: parent.width * 0.9
        height: parent.height * 0.6
        radius: 2
        color: "transparent"
        border.width: 1.5
        border.color: root.color
    }
    Rectangle {
        visible: root.computer
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.8
        width: parent.width * 0.45
        height: 1.5
        color: root.color
    }
}
