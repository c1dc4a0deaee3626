import QtQuick
import App
import App.features.trade

// One finished order: pair, status and arrow; type and side tags with the time; amount, filled and
// fill price.
Item {
    id: root
    property var row: ({})
    signal tapped(var row)

    objectName: "historyOrderItem"
    width: parent ? parent.width : 343
    implicitHeight: column.implicitHeight

    MouseArea { anchors.fill: parent; onClicked: root.tapped(root.row) }

    Column {
        id: column
        width: parent.width
        spacing: ScreenUtil.h(4)
        Item {
            width: parent.width
            height: pair.implicitHeight
            Text {
                id: pair
                objectName: "historyOrderPair"
                textFormat: Text.PlainText
                text: root.row.pair || ""
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Medium
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(4)
                Text {
                    objectName: "historyOrderStatus"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.row.status || ""
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                SafeSvgAsset {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(12); height: ScreenUtil.w(12)
                    path: "assets/images/icon_arrow_right.svg"
                }
            }
        }
        Row {
            spacing: ScreenUtil.w(4)
            topPadding: ScreenUtil.h(4)
            bottomPadding: ScreenUtil.h(4)
            SpotOrderTag { text: root.row.typeTag || ""; buy: !!root.row.isBuy }
            SpotOrderTag { text: root.row.sideTag || ""; buy: !!root.row.isBuy }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.row.time || ""
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
        Row {
            width: parent.width
            Repeater {
                model: [[root.row.amountLabel, root.row.amountValue], [root.row.filledLabel, root.row.filledValue],
                        [root.row.priceLabel, root.row.priceValue]]
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: parent.width / 3
                    spacing: ScreenUtil.h(2)
                    Text {
                        width: parent.width
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData[0] || ""
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData[1] || "--"
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: Font.Medium
                    }
                }
            }
        }
        Item { width: 1; height: ScreenUtil.h(8) }
        Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
    }
}
