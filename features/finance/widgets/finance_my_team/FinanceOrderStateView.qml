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
    // Inline: one rounded box. Corner: a half-round left end and a square body, not overlapping,
    // so the tint stays even.
    Rectangle {
        visible: !root.isCornerTag
        anchors.fill: parent
        radius: 4
        color: root.chip.tint || "transparent"
    }
    Item {
        visible: root.isCornerTag
        width: parent.height / 2
        height: parent.height
        clip: true
        Rectangle { width: parent.height; height: parent.height; radius: height / 2; color: root.chip.tint || "transparent" }
    }
    Rectangle {
        visible: root.isCornerTag
        x: parent.height / 2
        width: parent.width - parent.height / 2
        height: parent.height
        color: root.chip.tint || "transparent"
    }
    Text {
        id: label
        objectName: "financeOrderStateText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.chip.title || ""
        color: root.chip.color || AppTheme.colors.textPrimary
        elide: Text.ElideRight
        font.pointSize: ScreenUtil.spFont(10)
        font.weight: Font.Medium
    }
}
