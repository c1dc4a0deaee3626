import QtQuick
import App

// Title-and-value lines ({title, value, role}): grey title on the left, value on the right. Detail
// screens and bills take the shared futures detail row (detailRows), list cells the compact one.
Column {
    id: root
    property var lines: []
    property string namePrefix: "historyLine"
    property bool detailRows: false
    spacing: 8
    Repeater {
        model: root.detailRows ? root.lines : []
        delegate: FuturesDetailRows.LeftTitleRightValue {
            required property var modelData
            required property int index
            width: root.width
            titleName: root.namePrefix + "Title_" + index
            valueName: root.namePrefix + "Value_" + index
            title: modelData.title
            value: modelData.value
            valueColor: modelData.role === "positive" ? AppTheme.colors.positive
                      : modelData.role === "negative" ? AppTheme.colors.negative : undefined
        }
    }
    Repeater {
        model: root.detailRows ? [] : root.lines
        delegate: Item {
            required property var modelData
            required property int index
            width: root.width
            height: Math.max(t.implicitHeight, v.implicitHeight)
            Text {
                id: t
                objectName: root.namePrefix + "Title_" + index
                width: Math.min(implicitWidth, parent.width * 0.6)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: modelData.title
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textTertiary
            }
            Text {
                id: v
                objectName: root.namePrefix + "Value_" + index
                anchors.right: parent.right
                width: parent.width - t.width - 8
                horizontalAlignment: Text.AlignRight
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
