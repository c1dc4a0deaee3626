import QtQuick
import App

// A plain outlined button in one colour. Set enabled to false for the disabled button.
Item {
    id: root

    default property alias content: label.data
    property color color: AppTheme.colors.textPrimary
    property real borderWidth: 1
    property real radius: 0
    property real leftPadding: ScreenUtil.w(12)
    property real rightPadding: ScreenUtil.w(12)
    property real topPadding: ScreenUtil.w(6)
    property real bottomPadding: ScreenUtil.w(6)

    signal pressed()

    objectName: "xOutlinedButton"
    implicitWidth: label.childrenRect.width + root.leftPadding + root.rightPadding
    implicitHeight: label.childrenRect.height + root.topPadding + root.bottomPadding
    opacity: root.enabled ? 1 : 0.38

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: root.borderWidth
        border.color: root.color
    }

    Item {
        id: label
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }

    MouseArea {
        objectName: "xOutlinedButtonArea"
        anchors.fill: parent
        onClicked: if (root.enabled) root.pressed()
    }
}
