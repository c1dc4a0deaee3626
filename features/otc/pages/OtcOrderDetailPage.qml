import QtQuick
import App
import App.features.asset
import App.features.otc

// "/ravu/otc/order/detail/page": one purchase order.
BasePage {
    id: page
    objectName: "otcOrderDetailPage"
    property string routeName
    property var routeArguments
    readonly property var order: OtcServices.orderDisplay(page.routeArguments || ({}))

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            backCallback: function() { Router.back() }
        }
    }

    component DetailRow: Item {
        id: row
        property string label
        property string value
        property bool isCopy: false
        property bool isLink: false
        width: parent ? parent.width : 0
        height: Math.max(valueText.implicitHeight, 20) + 12
        Text { textFormat: Text.PlainText; text: row.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(13) }
        Text {
            id: valueText
            objectName: row.objectName === "" ? "" : row.objectName + "Value"
            anchors.right: copy.left
            anchors.rightMargin: row.isCopy ? 6 : 0
            width: parent.width * 0.55
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: row.value
            color: row.isLink ? AppTheme.colors.infoBg : AppTheme.colors.textPrimary
            font.underline: row.isLink
            font.pointSize: ScreenUtil.spFont(13)
        }
        ThemedImage {
            id: copy
            anchors.right: parent.right
            width: row.isCopy ? 16 : 0
            height: 16
            visible: row.isCopy
            source: "assets/image/svg/ic_new_copy.svg"
            tint: AppTheme.colors.textSecondary
            TapHandler { onTapped: DepositServices.deposit().copyText(row.value) }
        }
    }

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 6
        Item {
            width: parent.width
            height: 48
            Row {
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "otcDetailAmount"
                    textFormat: Text.PlainText
                    text: page.order.amount
                    color: AppTheme.colors.brand
                    font.pointSize: ScreenUtil.spFont(24)
                    font.weight: Font.Bold
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: page.order.currency
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                ExImage { visible: page.order.statusImage !== ""; width: 16; height: 16; name: page.order.statusImage || "icon_otc_wait" }
                // A status the app does not know: a small help symbol.
                ThemedImage {
                    objectName: "otcDetailStatusUnknown"
                    visible: page.order.statusImage === ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "assets/image/svg/icon_question.svg"
                    tint: AppTheme.colors.textSecondary
                }
                Text {
                    objectName: "otcDetailStatus"
                    textFormat: Text.PlainText
                    text: page.order.statusText
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(13)
                    font.weight: Font.Bold
                }
            }
        }
        DetailRow { objectName: "otcDetailProvider"; label: Lt.text("asset_buy_coin_payment_channel"); value: "Transak" }
        DetailRow { objectName: "otcDetailMethod"; label: Lt.text("buy_crypto_payment_method"); value: page.order.channel }
        DetailRow { objectName: "otcDetailPayment"; label: Lt.text("asset_buy_coin_payment_amount"); value: page.order.payment }
        DetailRow { objectName: "otcDetailQuantity"; label: Lt.text("buy_crypto_trade_amount"); value: page.order.quantity }
        DetailRow { objectName: "otcDetailFee"; label: Lt.text("fee_softnote"); value: page.order.fee }
        DetailRow { objectName: "otcDetailPrice"; label: Lt.text("market_trade_price"); value: page.order.price }
        Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerPrimary }
        DetailRow { label: Lt.text("deposit_network"); value: page.order.chain }
        DetailRow { objectName: "otcDetailAccount"; label: Lt.text("finance_swap_account_receiving"); value: page.order.account }
        DetailRow { label: Lt.text("transaction_hash"); value: page.order.txid; isCopy: true; isLink: page.order.txidLink }
        DetailRow { label: Lt.text("finance_bill_order_no"); value: page.order.orderId; isCopy: true }
        DetailRow { label: Lt.text("time"); value: page.order.time }
    }
}
