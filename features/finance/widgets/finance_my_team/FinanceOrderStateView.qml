import QtQuick
import App

// A status chip: in a card's top-right corner (round on the left, square on the right), or inline.
Item {
    id: root
    property var chip: ({})
    property bool isCornerTag: false
    objectName: "financeOrderStateView"
    implicitWidth: label.implicitWidth + (root.isCornerTag ? 16 : 8)
    implicitHeight: root.isCornerTag ? 22 : 18
    width: implicitWidth
    height: implicitHeight
    Rectangle {
        anchors.fill: parent
        radius: root.isCornerTag ? height / 2 : 4
        color: root.chip.tint || "transparent"
    }
    Rectangle {
        visible: root.isCornerTag
        anchors.right: parent.right
        width: parent.width / 2
        height: parent.height
        color: root.chip.tint || "transparent"
    }
    Text {
        id: label
        objectName: "financeOrderStateText"
        anchors.centerIn: parent
        text: root.chip.title || ""
        color: root.chip.color || AppTheme.colors.textPrimary
        elide: Text.ElideRight
        font.pointSize: ScreenUtil.spFont(10)
        font.weight: Font.Medium
    }
}
