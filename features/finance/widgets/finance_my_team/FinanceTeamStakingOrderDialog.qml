import QtQuick
import App
import App.features.finance

// An order's summary sheet: staked value and status, then its quantities, prices, tier and times.
Rectangle {
    id: root
    property var order: ({})
    objectName: "financeTeamStakingOrderDialog"
    width: parent ? parent.width : 375
    height: ScreenUtil.h(394)
    color: AppTheme.colors.bgCommonPrimary
    radius: 12
    component LabelRow: Item {
        id: labelRow
        property string label
        property var values: []
        property string valueName
        height: Math.max(labelText.height, valueColumn.height)
        Text { id: labelText; textFormat: Text.PlainText; text: labelRow.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Column {
            id: valueColumn
            anchors.right: parent.right
            width: labelRow.width - labelText.width - ScreenUtil.w(60)
            Repeater {
                model: labelRow.values
                Text { required property string modelData; required property int index; objectName: labelRow.valueName + "_" + index; width: valueColumn.width; horizontalAlignment: Text.AlignRight; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: modelData; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
            }
        }
    }

    Text { id: title; x: 16; y: 16; text: Lt.text("finance_order_general"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16) }
    ThemedImage { objectName: "financeTeamOrderClose"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: title.verticalCenter; width: ScreenUtil.w(24); height: ScreenUtil.h(24); source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary; TapHandler { onTapped: Router.closeBottomSheet() } }
    Rectangle { id: line; y: 52; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
    Rectangle {
        id: box
        objectName: "financeTeamOrderBox"
        x: 16
        anchors.top: line.bottom
        anchors.topMargin: 12
        width: parent.width - 32
        height: ScreenUtil.h(80)
        radius: ScreenUtil.r(4)
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.dividerColor
        Text { x: 12; y: 12; text: Lt.text("finance_pledge_value"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Row {
            x: 12
            y: 34
            spacing: 4
            Text { id: big; objectName: "financeTeamOrderValue"; textFormat: Text.PlainText; text: root.order.value || "0.00"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(24); font.weight: Font.Bold }
            Text { anchors.baseline: big.baseline; text: "USDT"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16) }
        }
        FinanceOrderStateView { anchors.right: parent.right; anchors.top: parent.top; status: root.order.chip || ({}); isCornerTag: true }
    }
    Column {
        id: rows
        x: 16
        anchors.top: box.bottom
        anchors.topMargin: 12
        width: parent.width - 32
        spacing: 10
        LabelRow { width: rows.width; label: Lt.text("finance_order_pledge_amount"); values: [root.order.pledgeAmount || ""]; valueName: "financeTeamOrderAmount" }
        LabelRow { width: rows.width; label: Lt.text("finance_pledge_transaction_coin_price"); values: root.order.prices || []; valueName: "financeTeamOrderPrice" }
        Item {
            width: rows.width
            height: tier.height
            Text { text: Lt.text("finance_pledge_stair"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            Row {
                id: tier
                anchors.right: parent.right
                Text { objectName: "financeTeamOrderDays"; textFormat: Text.PlainText; text: root.order.stakeDays || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                Text { objectName: "financeTeamOrderRate"; textFormat: Text.PlainText; text: root.order.rate || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            }
        }
        LabelRow { width: rows.width; label: Lt.text("finance_order_auto_reorder"); values: [root.order.autoMake || ""]; valueName: "financeTeamOrderAuto" }
        LabelRow { width: rows.width; label: Lt.text("finance_deal_time"); values: [root.order.createTime || ""]; valueName: "financeTeamOrderCreate" }
        LabelRow { width: rows.width; label: Lt.text("finance_settlement_time"); values: [root.order.settleTime || ""]; valueName: "financeTeamOrderSettle" }
    }
}
