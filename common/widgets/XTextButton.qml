import QtQuick
import App

// The app's standard button: filled (or outlined), rounded, no press overlay. When not enabled it
// shows the disabled fill and ignores presses.
//   XTextButton { width: parent.width; backgroundColor: AppTheme.colors.brand; onPressed: ...; TokenText { ... } }
Item {
    id: root

    default property alias content: label.data
    property real radius: ScreenUtil.w(50)
    property real leftPadding: ScreenUtil.w(12)
    property real rightPadding: ScreenUtil.w(12)
    property real topPadding: ScreenUtil.w(6)
    property real bottomPadding: ScreenUtil.w(6)
    property var backgroundColor: undefined
    property var disabledColor: undefined
    property bool outlined: false

    signal pressed()

    objectName: "xTextButton"
    implicitWidth: label.childrenRect.width + root.leftPadding + root.rightPadding
    implicitHeight: ScreenUtil.w(40)

    Rectangle {
        id: background
        objectName: "xTextButtonBackground"
        anchors.fill: parent
        radius: root.radius
        border.width: root.outlined ? 1 : 0
        border.color: AppTheme.colors.textPrimary
        color: root.outlined ? "transparent"
             : root.enabled ? (root.backgroundColor !== undefined ? root.backgroundColor : "transparent")
             : (root.disabledColor !== undefined ? root.disabledColor : AppTheme.colors.btnNormalDisabled)
    }

    Item {
        id: label
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }

    MouseArea {
        objectName: "xTextButtonArea"
        anchors.fill: parent
        onClicked: if (root.enabled) root.pressed()
    }
}
