import QtQuick
import App
import App.features.ai

// A bordered table of equal columns: a heading row on a tinted background, then the rows. The first
// column is aligned left, the last right and the others centred.
Rectangle {
    id: root
    property var headings: []
    property var rows: []
    readonly property real cellWidth: (width - 2 * pad) / Math.max(1, headings.length)
    readonly property real pad: ScreenUtil.w(8)
    function alignOf(i) { return i === 0 ? Text.AlignLeft : i === headings.length - 1 ? Text.AlignRight : Text.AlignHCenter }

    implicitHeight: column.implicitHeight
    radius: ScreenUtil.w(8)
    color: "transparent"
    border.width: 1
    border.color: AppTheme.colors.dividerColor
    clip: true

    Column {
        id: column
        width: parent.width
        Rectangle {
            width: parent.width
            height: head.implicitHeight + ScreenUtil.w(12)
            // The heading row stands on a tint in both themes.
            color: AppTheme.colors.pageTertiary
            radius: root.radius
            Row {
                id: head
                x: root.pad
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: root.headings
                    AiLabelText {
                        required property var modelData
                        required property int index
                        width: root.cellWidth
                        horizontalAlignment: root.alignOf(index)
                        text: modelData
                        look: "secondary"
                        size: 11
                    }
                }
            }
        }
        Repeater {
            model: root.rows
            Item {
                id: row
                required property var modelData
                required property int index
                objectName: root.objectName + "_row_" + index
                width: column.width
                height: cells.implicitHeight + ScreenUtil.w(12)
                Row {
                    id: cells
                    x: root.pad
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        model: row.modelData
                        AiLabelText {
                            required property var modelData
                            required property int index
                            width: root.cellWidth
                            horizontalAlignment: root.alignOf(index)
                            text: modelData
                            size: 12
                        }
                    }
                }
            }
        }
    }
}
