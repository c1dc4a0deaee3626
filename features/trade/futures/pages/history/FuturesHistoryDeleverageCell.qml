import QtQuick
import App
import App.features.trade

// An auto-deleveraging record: contract, tags with the time, then order price, closed PnL and
// quantity in three columns. It opens nothing.
Item {
    id: root
    objectName: "futuresHistoryDeleverageCell"
    property string contractName
    property string time
    property var tagTexts: []
    property var tagRoles: []
    /// Order price, closed PnL and quantity.
    property var lineTitles: []
    property var lineValues: []
    property var lineRoles: []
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
            text: root.contractName
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        Row {
            spacing: 8
            FuturesHistoryTags { texts: root.tagTexts; roles: root.tagRoles }
            Text {
                textFormat: Text.PlainText
                text: root.time
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textTertiary
            }
        }
        Row {
            width: column.width
            Repeater {
                model: root.lineTitles.length
                delegate: Column {
                    required property int index
                    readonly property string role: root.lineRoles[index] || ""
                    width: column.width / 3
                    spacing: 4
                    Text {
                        objectName: "adlTitle_" + index
                        width: parent.width
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: root.lineTitles[index]
                        font.pointSize: ScreenUtil.spFont(12)
                        color: AppTheme.colors.textTertiary
                    }
                    Text {
                        objectName: "adlValue_" + index
                        width: parent.width
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: root.lineValues[index]
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: Font.Medium
                        color: parent.role === "positive" ? AppTheme.colors.positive
                             : parent.role === "negative" ? AppTheme.colors.negative : AppTheme.colors.textPrimary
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
