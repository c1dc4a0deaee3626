import QtQuick
import App
import App.features.trade

// One bill: its coin, then type, contract, amount, balance after it and time.
Item {
    id: root
    objectName: "futuresBalanceBillsCell"
    property string coin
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
            objectName: "billCellCoin"
            textFormat: Text.PlainText
            text: root.coin
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        Rectangle {
            width: column.width
            height: lines.implicitHeight + 24
            radius: 4
            color: AppTheme.colors.pageTertiary
            FuturesHistoryLines { id: lines; x: 12; y: 12; width: parent.width - 24; titles: root.lineTitles; values: root.lineValues; roles: root.lineRoles; namePrefix: "billLine" }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
