import QtQuick
import App

// The app's standard button: filled (or outlined), rounded, no press overlay. When not enabled it
// shows the disabled fill and ignores presses.
//   XTextButton { width: parent.width; backgroundColor: AppTheme.colors.brand; onPressed: ...; TokenText { ... } }
Item {
    id: root

    default property alias child: label.data
    property real radius: ScreenUtil.w(50)
    // Insets around the label: one number for all four sides, or {left, top, right, bottom}.
    property var padding: ({ left: ScreenUtil.w(12), top: ScreenUtil.w(6), right: ScreenUtil.w(12), bottom: ScreenUtil.w(6) })
    readonly property real _padLeft: root._side("left")
    readonly property real _padTop: root._side("top")
    readonly property real _padRight: root._side("right")
    readonly property real _padBottom: root._side("bottom")

    function _side(name) {
        if (typeof root.padding === "number")
            return root.padding
        const v = root.padding ? root.padding[name] : undefined
        return typeof v === "number" ? v : 0
    }
    property var backgroundColor: undefined
    property var disabledColor: undefined
    property bool outlined: false

    signal pressed()

    objectName: "xTextButton"
    implicitWidth: label.childrenRect.width + root._padLeft + root._padRight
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
