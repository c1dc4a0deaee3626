import QtQuick
import App
import App.features.ai

// One AI order group: its title, total and number of orders over the rows, folded by a tap on the
// header. The group keeps its folded state while the page is alive.
Column {
    id: root
    property string groupTitle
    /// The group total in the AI number format (the page formats it), or the mask.
    property string totalText
    property string currencyText
    property int custodyCount: 0
    property bool isExpanded: true
    /// Shown first while expanded (the fixed-period group's pledge controls).
    property Component header: null
    default property alias expandedChildren: body.data

    spacing: ScreenUtil.w(8)

    CustomInkWell {
        objectName: root.objectName + "_header"
        width: root.width
        height: ScreenUtil.w(44)
        onTap: root.isExpanded = !root.isExpanded
        AiLabelText {
            anchors.left: parent.left
            anchors.right: figures.left
            anchors.rightMargin: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            text: root.groupTitle
            size: 15
            font.weight: Font.Bold
        }
        Column {
            id: figures
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(2)
            Row {
                anchors.right: parent.right
                spacing: ScreenUtil.w(4)
                AiLabelText { text: Lt.text("ravu_card_total_fee"); size: 13; bold: true; wrapMode: Text.NoWrap }
                AiLabelText {
                    objectName: root.objectName + "_total"
                    text: root.totalText + " (" + root.currencyText + ")"
                    size: 13
                    bold: true
                    wrapMode: Text.NoWrap
                }
            }
            Row {
                anchors.right: parent.right
                spacing: ScreenUtil.w(4)
                AiLabelText {
                    objectName: root.objectName + "_count"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.message("ai_text_trust_count", [root.custodyCount])
                    look: "secondary"
                    size: 12
                }
                ThemedImage {
                    objectName: root.objectName + "_arrow"
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(12)
                    height: ScreenUtil.w(12)
                    rotation: root.isExpanded ? 0 : 180
                    source: "assets/ravu_images/asset/caret_down.svg"
                    tint: AppTheme.colors.paletteTeal
                }
            }
        }
    }
    Loader {
        width: root.width
        active: root.header !== null && root.isExpanded
        visible: active
        sourceComponent: root.header
    }
    Column {
        id: body
        visible: root.isExpanded
        width: root.width
        // Each order row ends in its own gap; spacing here would add to it.
        spacing: 0
    }
}
