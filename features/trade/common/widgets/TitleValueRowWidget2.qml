import QtQuick
import App

// A title, 6 of space and the value right-aligned on one line, cut with an ellipsis.
Item {
    id: root

    property string title
    property string value
    property real topMargin: 0
    property string titleToken: "regular12textSecondary"
    property string valueToken: "medium12textPrimary"

    objectName: "titleValueRowWidget2"
    implicitWidth: ScreenUtil.w(343)
    implicitHeight: root.topMargin + Math.max(titleText.implicitHeight, valueText.implicitHeight)

    TokenText { id: titleText; y: root.topMargin; token: root.titleToken; text: root.title }
    TokenText {
        id: valueText
        objectName: root.objectName + "Value"
        y: root.topMargin
        anchors.left: titleText.right
        anchors.leftMargin: ScreenUtil.w(6)
        anchors.right: parent.right
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        token: root.valueToken
        text: root.value
    }
}
