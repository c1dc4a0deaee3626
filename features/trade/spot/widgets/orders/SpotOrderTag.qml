import QtQuick
import App

// A small tag coloured by the order's side: buy in the rise colour, sell in the fall colour.
Rectangle {
    id: root
    property string text
    property bool buy: true
    readonly property color tone: root.buy ? AppTheme.colors.positive : AppTheme.colors.negative
    objectName: "spotOrderTag"
    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight + 2
    radius: 4
    color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.1)
    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.text
        color: root.tone
        font.pointSize: ScreenUtil.spFont(10)
    }
}
