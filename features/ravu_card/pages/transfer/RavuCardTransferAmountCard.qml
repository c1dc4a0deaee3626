import QtQuick
import App

// The amount block of the remittance: the amount in the card's unit and what arrives in CNY.
Rectangle {
    id: card

    property alias amountField: amountInput
    property string unit
    property string receiveCurrency: "CNY"
    property string minimumText: "-"
    property string receiptText: "0.00"
    signal amountEdited(string text)

    objectName: "ravuTransferAmountCard"
    width: parent ? parent.width : 0
    height: 148
    radius: 8
    color: AppTheme.colors.inputBg

    PercisionLimitingDecimalInputFormatter { id: formatter; decimalPlaces: 2 }

    Item {
        x: 12; y: 12
        width: parent.width - 48
        height: 64
        Column {
            spacing: 4
            StyledText { text: Lt.text("ravu_card_remittance_amount"); color: AppTheme.colors.textPrimary; weight: "medium" }
            StyledText { objectName: "ravuTransferMinimum"; text: Lt.text("ravu_transfer_single_payee_limit").replace("%1$s", card.minimumText); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        }
        Column {
            anchors.right: parent.right
            width: parent.width * 0.5
            spacing: 4
            TextInput {
                id: amountInput
                objectName: "ravuTransferAmountField"
                width: parent.width
                horizontalAlignment: TextInput.AlignRight
                maximumLength: 50
                clip: true
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pixelSize: ScreenUtil.sp(18)
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: formatter
                onTextChanged: card.amountEdited(text)
                StyledText { anchors.right: parent.right; visible: amountInput.text.length === 0; text: Lt.text("input_money"); color: AppTheme.colors.textTertiary; pixelSize: ScreenUtil.sp(15) }
            }
            StyledText { anchors.right: parent.right; text: card.unit; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        }
    }
    Rectangle { x: 12; y: 84; width: parent.width - 24; height: 1; color: AppTheme.colors.dividerColor }
    Item {
        x: 12; y: 96
        width: parent.width - 48
        height: 40
        StyledText { text: Lt.text("ravu_card_actual_receipt"); color: AppTheme.colors.textSecondary }
        Column {
            anchors.right: parent.right
            StyledText { objectName: "ravuTransferReceipt"; anchors.right: parent.right; text: card.receiptText; weight: "medium"; color: AppTheme.colors.textPrimary }
            StyledText { anchors.right: parent.right; text: card.receiveCurrency; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        }
    }
    ThemedImage { anchors.right: parent.right; anchors.rightMargin: 8; y: 72; width: 24; height: 24; source: "assets/images/ravu_card/ic_transfer_down.svg" }
}
