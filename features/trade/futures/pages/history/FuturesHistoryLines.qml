import QtQuick
import App
import App.features.trade

// Title-and-value lines, each with a role ("positive", "negative" or plain): grey title on the
// left, value on the right. List rows hand titles, values and roles as three lists; details hand
// lines as [{title, value, role}]. Detail screens and bills take the shared futures detail row
// (detailRows), as do the finished-order cells; the TP/SL cell keeps the compact one.
Column {
    id: root
    property var lines: []
    property var titles: root.lines.map(l => l.title)
    property var values: root.lines.map(l => l.value)
    property var roles: root.lines.map(l => l.role || "")
    property string namePrefix: "historyLine"
    property bool detailRows: false
    spacing: 8
    Repeater {
        model: root.detailRows ? root.titles.length : 0
        delegate: FuturesDetailRows.LeftTitleRightValue {
            required property int index
            readonly property string role: root.roles[index] || ""
            width: root.width
            titleName: root.namePrefix + "Title_" + index
            valueName: root.namePrefix + "Value_" + index
            title: root.titles[index]
            value: root.values[index]
            valueColor: role === "positive" ? AppTheme.colors.positive
                      : role === "negative" ? AppTheme.colors.negative : undefined
        }
    }
    Repeater {
        model: root.detailRows ? 0 : root.titles.length
        delegate: Item {
            required property int index
            readonly property string role: root.roles[index] || ""
            width: root.width
            height: Math.max(t.implicitHeight, v.implicitHeight)
            Text {
                id: t
                objectName: root.namePrefix + "Title_" + index
                width: Math.min(implicitWidth, parent.width * 0.6)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.titles[index]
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
                text: root.values[index]
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.Medium
                color: parent.role === "positive" ? AppTheme.colors.positive
                     : parent.role === "negative" ? AppTheme.colors.negative : AppTheme.colors.textPrimary
            }
        }
    }
}
