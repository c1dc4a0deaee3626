import QtQuick
import App

// A status chip: in a card's top-right corner (round on the left, square on the right), or inline.
Item {
    id: root
    // The status's chip: its title, colour and tint.
    property var status: ({})
    property bool isCornerTag: false
    objectName: "financeOrderStateView"
    implicitWidth: label.implicitWidth + ScreenUtil.w(root.isCornerTag ? 16 : 8)
    implicitHeight: ScreenUtil.h(root.isCornerTag ? 22 : 18)
    width: implicitWidth
    height: implicitHeight
    // Inline: one rounded box. Corner: rounded 20 on the left (a half-round end at this height),
    // 4 at the top right, square at the bottom right. The pieces are drawn opaque in one layer
    // that is tinted as a whole, so where they overlap the tint stays even.
    Rectangle {
        visible: !root.isCornerTag
        anchors.fill: parent
        radius: 4
        color: root.status.tint || "transparent"
    }
    Item {
        objectName: "financeOrderStateCorner"
        visible: root.isCornerTag
        anchors.fill: parent
        opacity: 0.08
        layer.enabled: visible
        Rectangle { width: parent.width; height: parent.height; radius: Math.min(ScreenUtil.r(20), height / 2); color: root.status.color || "transparent" }
        Rectangle { x: parent.width / 2; width: parent.width / 2; height: parent.height; radius: ScreenUtil.r(4); color: root.status.color || "transparent" }
        Rectangle { x: parent.width / 2; y: parent.height / 2; width: parent.width / 2; height: parent.height / 2; color: root.status.color || "transparent" }
    }
    Text {
        id: label
        objectName: "financeOrderStateText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.status.title || ""
        color: root.status.color || AppTheme.colors.textPrimary
        elide: Text.ElideRight
        font.pointSize: ScreenUtil.spFont(10)
        font.weight: Font.Medium
    }
}
