import QtQuick
import App

// A plain outlined button in one colour. Set enabled to false for the disabled button.
Item {
    id: root

    default property alias child: label.data
    property color color: AppTheme.colors.textPrimary
    property real borderWidth: 1
    property real radius: 0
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

    signal pressed()

    objectName: "xOutlinedButton"
    implicitWidth: label.childrenRect.width + root._padLeft + root._padRight
    implicitHeight: label.childrenRect.height + root._padTop + root._padBottom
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
