import QtQuick
import App
import App.features.ai

// The exchange confirmation: what is spent, what comes, the price, the account and no fee.
AiSheetFrame {
    id: root
    property string fromCurrency: "USDQ"
    property string fromAmount
    property string toCurrency: "MVT"
    property string toAmount
    property string rateText

    objectName: "confirmExchangeSheet"
    title: Lt.text("finance_swap_confirm")

    component InfoRow: Item {
        property string label
        property string value
        width: parent.width
        height: ScreenUtil.w(28)
        AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: parent.label; look: "secondary"; size: 13 }
        AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: parent.value; bold: true; size: 13 }
    }

    component CoinRow: Item {
        property string currency
        property string value
        width: parent.width
        height: ScreenUtil.w(32)
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(8)
            AiCurrencyIcon { anchors.verticalCenter: parent.verticalCenter; currency: parent.parent.currency }
            AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: parent.parent.currency; bold: true; size: 16 }
        }
        AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: parent.value; bold: true; size: 16 }
    }

    AiLabelText { text: Lt.text("ai_text_text_4ab855"); look: "secondary"; size: 12 }
    CoinRow { objectName: "confirmExchangeSpent"; currency: root.fromCurrency; value: root.fromAmount }
    ExImage { objectName: "confirmExchangeArrow"; width: ScreenUtil.w(16); height: ScreenUtil.w(16); name: "icon_arrow_down" }
    AiLabelText { text: Lt.text("ai_text_gain"); look: "secondary"; size: 12 }
    CoinRow { objectName: "confirmExchangeGain"; currency: root.toCurrency; value: "≈ " + root.toAmount }
    Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
    InfoRow { label: Lt.text("ai_text_exchange_1"); value: root.rateText }
    InfoRow { label: Lt.text("account"); value: Lt.text("withdraw_ai_account") }
    InfoRow { label: Lt.text("finance_trade_fee"); value: "0 MVT" }
    AiDialogButton {
        objectName: "confirmExchangeConfirm"
        width: parent.width
        height: ScreenUtil.w(40)
        text: Lt.text("my_team_confirm")
        onPressed: Router.closeBottomSheet("confirm")
    }
}
