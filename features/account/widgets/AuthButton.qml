import QtQuick
import App

// The full-width action button of the account forms. `enabled` only picks the colours: a tap always
// runs onPressed, and the form repeats its own checks there.
Item {
    id: root

    property string text
    property bool active: true
    property real buttonHeight: 48
    property real radius: 24
    property var backgroundColor: undefined
    property var textColor: undefined

    signal pressed()

    objectName: "authButton"
    width: parent ? parent.width : implicitWidth
    implicitWidth: label.implicitWidth + 32
    implicitHeight: root.buttonHeight
    height: root.buttonHeight

    // The shared button, always enabled: the flag above only picks the colours.
    XTextButton {
        objectName: root.objectName + "Area"
        anchors.fill: parent
        radius: root.radius
        backgroundColor: root.active ? (root.backgroundColor !== undefined ? root.backgroundColor : AppTheme.colors.textPrimary)
                                     : AppTheme.colors.bg3
        onPressed: root.pressed()
        StyledText {
            id: label
            objectName: root.objectName + "Label"
            // One line: a label longer than the button ends in an ellipsis.
            width: Math.min(implicitWidth, root.width - ScreenUtil.w(24))
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.text
            weight: "medium"
            pixelSize: ScreenUtil.sp(14)
            color: root.active ? (root.textColor !== undefined ? root.textColor : AppTheme.colors.textOnBtn)
                               : AppTheme.colors.textSecondary
        }
    }
}
