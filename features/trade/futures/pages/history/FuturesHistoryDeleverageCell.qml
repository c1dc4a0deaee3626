import QtQuick
import App

// An auto-deleveraging record: contract, tags with the time, then order price, closed PnL and
// quantity in three columns. It opens nothing.
Item {
    id: root
    objectName: "futuresHistoryDeleverageCell"
    /// {name, time, tags, lines: [price, pnl, quantity]}
    property var item: ({})
    implicitHeight: column.implicitHeight + 24 + 1

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        spacing: 8
        Text {
            objectName: "adlCellName"
            textFormat: Text.PlainText
            text: root.item.name || ""
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        Row {
            spacing: 8
            FuturesHistoryTags { tags: root.item.tags || [] }
            Text {
                textFormat: Text.PlainText
                text: root.item.time || ""
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textTertiary
            }
        }
        Row {
            width: column.width
            Repeater {
                model: root.item.lines || []
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: column.width / 3
                    spacing: 4
                    Text {
                        width: parent.width
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.title
                        font.pointSize: ScreenUtil.spFont(11)
                        color: AppTheme.colors.textTertiary
                    }
                    Text {
                        objectName: "adlValue_" + index
                        width: parent.width
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.value
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: Font.Medium
                        color: modelData.role === "positive" ? AppTheme.colors.positive
                             : modelData.role === "negative" ? AppTheme.colors.negative : AppTheme.colors.textPrimary
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
