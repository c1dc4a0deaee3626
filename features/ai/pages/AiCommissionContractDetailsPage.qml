import QtQuick
import App
import App.features.ai

// One closed futures contract of a custody order, under the order's product header.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property var v: root.ctrl ? root.ctrl.view : ({})
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiCommissionContractDetailsPage"
    controllerType: "AiCommissionContractDetailsPageController"
    appBar: Component { CommonAppBar { title: Lt.text("ai_text_details") } }

    component DetailRow: Item {
        property string label
        property string value
        width: parent ? parent.width : 0
        height: ScreenUtil.w(28)
        AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: parent.label; look: "secondary"; size: 13 }
        AiLabelText { anchors.verticalCenter: parent.verticalCenter; anchors.right: parent.right; text: parent.value; size: 13 }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + ScreenUtil.w(24)
        clip: true
        Column {
            id: column
            x: root.margin
            width: parent.width - 2 * root.margin
            spacing: ScreenUtil.w(10)
            topPadding: ScreenUtil.w(8)

            Item {
                width: parent.width
                height: ScreenUtil.w(44)
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(8)
                    NetImageWidget {
                        width: ScreenUtil.w(32)
                        height: ScreenUtil.w(32)
                        radius: width / 2
                        url: root.v.icon || ""
                    }
                    AiLabelText { objectName: "contractProductName"; anchors.verticalCenter: parent.verticalCenter; text: root.v.productName || ""; bold: true; size: 15 }
                }
                Column {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    AiLabelText { objectName: "contractApy"; anchors.right: parent.right; text: (root.v.apy || "") + Lt.text("annual_return_rate"); look: "accent"; bold: true; size: 13 }
                    AiLabelText { anchors.right: parent.right; text: (root.v.daily || "") + Lt.text("ai_text_yield_rate_1"); look: "secondary"; size: 11 }
                }
            }
            Item {
                width: parent.width
                height: ScreenUtil.w(28)
                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_delegation_id"); look: "secondary"; size: 13 }
                Row {
                    objectName: "contractHostingId"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    AiLabelText { text: root.v.orderId || ""; size: 13 }
                    ExImage { name: "icon_ai_copy" }
                    TapHandler { onTapped: root.ctrl.copyHostingId() }
                }
            }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            Item {
                width: parent.width
                height: symbolColumn.implicitHeight
                Column {
                    id: symbolColumn
                    spacing: ScreenUtil.w(6)
                    AiLabelText { objectName: "contractSymbol"; text: root.v.symbol || ""; bold: true; size: 15 }
                    Row {
                        spacing: ScreenUtil.w(4)
                        AiTag { text: root.v.fillType || ""; tint: "#05C28C" }
                        AiTag { text: root.v.closeDirection || ""; tint: "#00D9FF" }
                        AiTag { text: root.v.margin || ""; tint: AppTheme.colors.paletteYellow }
                    }
                }
                AiLabelText { anchors.right: parent.right; text: Lt.text("spot_full_trade"); size: 13 }
            }
            DetailRow { objectName: "contractClosedPnl"; label: Lt.text("close_profit_loss"); value: root.v.closedPnl || "" }
            DetailRow { objectName: "contractRatio"; label: Lt.text("ai_close_pnl_rate"); value: root.v.ratio || "" }
            DetailRow { label: Lt.text("options_opening_price"); value: root.v.entryPrice || "" }
            DetailRow { label: Lt.text("options_closing_price"); value: root.v.closePrice || "" }
            DetailRow { label: Lt.text("copytrade_position_volume"); value: root.v.volume || "" }
            DetailRow { label: Lt.text("ai_closed_volume"); value: root.v.volume || "" }
            DetailRow { objectName: "contractOpenDate"; visible: root.v.hasOpenDate === true; label: Lt.text("futures_opening_time"); value: root.v.openDate || "" }
            DetailRow { label: Lt.text("futures_closeout_time"); value: root.v.closeDate || "" }
            DetailRow { label: Lt.text("fee"); value: root.v.fee || "" }
            Item {
                width: parent.width
                height: ScreenUtil.w(28)
                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_order_id"); look: "secondary"; size: 13 }
                Row {
                    objectName: "contractOrderNumber"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    AiLabelText { text: root.v.contractId || ""; size: 13 }
                    ExImage { name: "icon_ai_copy" }
                    TapHandler { onTapped: root.ctrl.copyOrderNumber() }
                }
            }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            AiLabelText { text: Lt.text("transaction_details"); bold: true; size: 15 }
            DetailRow { label: Lt.text("ai_trade_price"); value: root.v.closePrice || "" }
            DetailRow { label: Lt.text("ai_trade_amount"); value: root.v.volume || "" }
            DetailRow { label: Lt.text("ai_liquidity_side"); value: root.v.role || "" }
            DetailRow { label: Lt.text("ai_text_fee"); value: root.v.fee || "" }
            DetailRow { label: Lt.text("ai_trade_time"); value: root.v.closeDate || "" }
        }
    }
}
