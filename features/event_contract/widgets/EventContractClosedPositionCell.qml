import QtQuick
import App

// One settled position: direction, symbol and result, the stake, entry and settlement figures, and
// the welfare coupon used. Shared by the positions section and the transaction history.
Item {
    id: root

    required property int index
    required property string orderId
    required property string symbol
    required property bool bullish
    required property string closedPnlText
    required property int pnlSign
    required property string stakePlainText
    required property string strikeText
    required property string startTimeText
    required property string payoutText
    required property string settlePriceText
    required property string settleTimeText
    required property string couponText
    property bool showDivider: root.index > 0
    // The line above the cell: the positions section's, unless the host draws its own kind.
    property real dividerHeight: 1
    property color dividerTone: AppTheme.colors.dividerColor

    objectName: "ecClosedCell" + root.index
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.height + ScreenUtil.h(24)

    component Metric: Column {
        property string label
        property string value
        property bool highlighted: false
        property int align: Text.AlignLeft
        property string valueName
        spacing: ScreenUtil.h(4)
        Text {
            width: parent.width
            horizontalAlignment: parent.align
            textFormat: Text.PlainText
            text: parent.label
            elide: Text.ElideRight
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text {
            objectName: parent.valueName
            width: parent.width
            horizontalAlignment: parent.align
            textFormat: Text.PlainText
            text: parent.value
            elide: Text.ElideRight
            color: parent.highlighted ? AppTheme.colors.brand : AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Medium
        }
    }

    Rectangle {
        objectName: "ecClosedCellDivider" + root.index
        visible: root.showDivider
        width: parent.width
        height: root.dividerHeight
        color: root.dividerTone
    }

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(12)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.h(10)

        Item {
            width: parent.width
            height: Math.max(icon.height, symbolText.implicitHeight)
            EventContractDirectionIcon {
                id: icon
                bullish: root.bullish
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: symbolText
                anchors.left: icon.right
                anchors.leftMargin: ScreenUtil.w(6)
                anchors.right: pnl.left
                anchors.rightMargin: ScreenUtil.w(8)
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.symbol
                elide: Text.ElideRight
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.DemiBold
            }
            // The medium-14 tokens' colours (red3, brand, textPrimary), in weight 600.
            Text {
                id: pnl
                objectName: "ecClosedPnl" + root.index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.closedPnlText
                color: root.pnlSign < 0 ? AppTheme.colors.red3 : root.pnlSign > 0 ? AppTheme.colors.brand : AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.DemiBold
            }
        }
        Row {
            width: parent.width
            Metric { width: parent.width / 3; label: Lt.text("event_contract_quantity_usdt"); value: root.stakePlainText }
            Metric { width: parent.width / 3; label: Lt.text("event_contract_open_price_label"); value: root.strikeText }
            Metric {
                width: parent.width / 3; align: Text.AlignRight
                label: Lt.text("event_contract_start_time_label"); value: root.startTimeText
            }
        }
        Row {
            width: parent.width
            Metric {
                width: parent.width / 3; highlighted: true
                label: Lt.text("event_contract_pay_rate_label"); value: root.payoutText
            }
            Metric {
                width: parent.width / 3; valueName: "ecClosedSettlePrice" + root.index
                label: Lt.text("event_contract_settlement_price_label"); value: root.settlePriceText
            }
            Metric {
                width: parent.width / 3; align: Text.AlignRight
                label: Lt.text("event_contract_settlement_time_label"); value: root.settleTimeText
            }
        }
        EventContractPositionWelfareCouponRow {
            width: parent.width
            couponText: root.couponText
        }
    }
}
