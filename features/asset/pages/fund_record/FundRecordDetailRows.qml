import QtQuick
import App

// The label and value rows of a record's detail page; a linked value opens its link, the copy
// icon copies the value.
Column {
    id: root
    property var rows: []
    property QtObject ctl: null
    // Each detail page draws its own copy icon.
    property string copySource: "assets/image/svg/ic_copy.svg"
    property real copySize: 20
    property color labelColor: AppTheme.colors.textTertiary
    property color copyTint: AppTheme.colors.textSecondary // transparent: the picture's own colours
    property real rowMinHeight: 30
    // Labels and values at 12 fixed points rather than the screen-scaled 12.
    property bool fixedFontSizes: false
    readonly property real textSize: fixedFontSizes ? ScreenUtil.pxFont(12) : ScreenUtil.spFont(12)
    spacing: 10
    Repeater {
        model: root.rows
        Item {
            required property var modelData
            required property int index
            objectName: "detailRow" + index
            width: root.width
            height: Math.max(root ? root.rowMinHeight : 0, label.implicitHeight, value.implicitHeight, copy.visible ? copy.height : 0)
            Text {
                id: label
                objectName: "detailRowLabel" + index
                textFormat: Text.PlainText
                text: modelData.title
                color: root.labelColor
                font.pointSize: root.textSize
            }
            Text {
                id: value
                objectName: "detailRowValue" + index
                anchors.left: label.right
                anchors.leftMargin: 20
                anchors.right: copy.visible ? copy.left : parent.right
                anchors.rightMargin: copy.visible ? 12 : 0
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: modelData.content
                font.underline: modelData.link !== ""
                color: AppTheme.colors.textPrimary
                font.pointSize: root.textSize
                TapHandler { onTapped: if (modelData.link !== "") root.ctl.openLink(modelData.link) }
            }
            ThemedImage {
                id: copy
                objectName: "detailRowCopy" + index
                visible: modelData.canCopy
                anchors.right: parent.right
                width: root.copySize
                height: root.copySize
                source: root.copySource
                tint: root.copyTint
                TapHandler { onTapped: root.ctl.copy(modelData.content) }
            }
        }
    }
}
