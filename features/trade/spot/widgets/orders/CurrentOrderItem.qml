import QtQuick
import App
import App.features.trade

// One open order: pair and "Cancel Order", type and side tags with the time, the three figures, and
// a modify action on the price (the row itself has no other control for it).
Item {
    id: root
    property var row: ({})
    property bool tappable: false
    signal tapped(string symbol)
    signal cancel(string orderId)
    signal modify(var row)

    objectName: "currentOrderItem"
    width: parent ? parent.width : 343
    // The row ends with its divider: the host's 12 above the next row is the only gap.
    implicitHeight: column.implicitHeight

    MouseArea {
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.tapped(root.row.symbol)
    }

    Column {
        id: column
        width: parent.width
        spacing: 0
        Item {
            width: parent.width
            height: pair.implicitHeight
            Text {
                id: pair
                objectName: "currentOrderPair"
                textFormat: Text.PlainText
                text: root.row.pair || "/"
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Medium
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(12)
                Text {
                    objectName: "modifyOrder"
                    text: Lt.text("modify_order")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: Font.Medium
                    MouseArea { anchors.fill: parent; anchors.margins: ScreenUtil.w(-6); onClicked: root.modify(root.row) }
                }
                Text {
                    objectName: "cancelOrder"
                    text: Lt.text("spot_cancel_order")
                    color: AppTheme.colors.brand
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: Font.Medium
                    MouseArea { anchors.fill: parent; anchors.margins: ScreenUtil.w(-6); onClicked: root.cancel(root.row.orderId) }
                }
            }
        }
        Row {
            objectName: "currentOrderTagRow"
            spacing: ScreenUtil.w(4)
            topPadding: ScreenUtil.h(4)
            bottomPadding: ScreenUtil.h(4)
            SpotOrderTag { text: root.row.typeTag || ""; buy: !!root.row.isBuy; tagShades: false }
            SpotOrderTag { objectName: "currentOrderSide"; text: root.row.sideTag || ""; buy: !!root.row.isBuy; tagShades: false }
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
                model: [[root.row.amountLabel, root.row.amountValue, "currentOrderAmount"],
                        [root.row.filledLabel, root.row.filledValue, "currentOrderFilled"],
                        [root.row.priceLabel, root.row.priceValue, "currentOrderPrice"]]
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: parent.width / 3
                    spacing: 0
                    Text {
                        width: parent.width
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData[0] || ""
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.pxFont(12)
                    }
                    Text {
                        objectName: modelData[2]
                        width: parent.width
                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData[1] || "--"
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.pxFont(12)
                        font.weight: Font.Medium
                    }
                }
            }
        }
        Item { width: 1; height: ScreenUtil.h(12) }
        Rectangle { objectName: "currentOrderDivider"; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
    }
}
