import QtQuick
import App
import App.features.ai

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
        AiLabelText {
            anchors.left: parent.left
            anchors.right: figures.left
            anchors.rightMargin: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            text: root.group.title || ""
            size: 15
            bold: true
        }
        Column {
            id: figures
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(2)
            AiLabelText {
                objectName: root.objectName + "_total"
                anchors.right: parent.right
                text: root.group.totalText || ""
                size: 13
                bold: true
            }
            Row {
                anchors.right: parent.right
                spacing: ScreenUtil.w(4)
                AiLabelText {
                    objectName: root.objectName + "_count"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.group.countText || ""
                    look: "secondary"
                    size: 12
                }
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    rotation: root.expanded ? 0 : 180
                    source: "assets/ravu_images/asset/caret_down.svg"
                    tint: AppTheme.colors.paletteTeal
                }
            }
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
        // Each order row ends in its own gap; spacing here would add to it.
        spacing: 0
    }
}
