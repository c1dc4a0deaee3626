import QtQuick
import App

// One AI order group: its title, total and number of orders over the rows, folded by a tap on the
// header. The group keeps its folded state while the page is alive.
Column {
    id: root
    property var group: ({})
    property bool expanded: true
    property Component header: null
    default property alias rows: body.data

    objectName: "aiGroup_" + (group.productType !== undefined ? group.productType : "")
    spacing: ScreenUtil.w(8)

    Item {
        objectName: root.objectName + "_header"
        width: root.width
        height: ScreenUtil.w(44)
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(2)
            AiLabelText { text: (root.group.title || "") + " (" + (root.group.count || 0) + ")"; size: 15; bold: true }
            AiLabelText {
                objectName: root.objectName + "_total"
                text: (root.group.total || "") + " " + (root.group.currency || "")
                look: "secondary"
                size: 12
            }
        }
        ThemedImage {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            rotation: root.expanded ? 0 : 180
            source: "assets/ravu_images/asset/caret_down.svg"
            tint: AppTheme.colors.textSecondary
        }
        TapHandler { onTapped: root.expanded = !root.expanded }
    }
    Loader {
        width: root.width
        active: root.header !== null && root.expanded
        visible: active
        sourceComponent: root.header
    }
    Column {
        id: body
        visible: root.expanded
        width: root.width
        spacing: ScreenUtil.w(8)
    }
}
