import QtQuick
import App

// The payee row of the remittance: name (or the empty title) and the bank with the card's tail.
Rectangle {
    id: card

    property var payee: ({})
    signal tapped()

    readonly property bool hasPayee: !!card.payee && card.payee.id !== undefined && String(card.payee.id).length > 0
    readonly property string bankCardInfo: {
        if (!card.hasPayee || !card.payee.bankName || !card.payee.cardNumber)
            return Lt.text("ravu_card_payee_default_bank")
        const n = String(card.payee.cardNumber)
        return card.payee.bankName + "(" + Lt.text("ravu_card_payee_card_tail_number").replace("%1$s", n.length < 4 ? n : n.slice(-4)) + ")"
    }

    objectName: "ravuTransferPayeeCard"
    width: parent ? parent.width : 0
    height: 64
    radius: 8
    color: AppTheme.colors.inputBg
    Column {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 44
        spacing: 4
        StyledText { objectName: "ravuTransferPayeeName"; width: parent.width; elide: Text.ElideRight; text: card.hasPayee ? (card.payee.name || card.payee.firstName || "") : Lt.text("ravu_card_payee_default_title"); weight: "medium"; color: AppTheme.colors.textPrimary }
        StyledText { objectName: "ravuTransferPayeeBank"; width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; text: card.bankCardInfo; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
    }
    ThemedImage { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/images/icon_arrow_right.svg"; tint: AppTheme.colors.textSecondary }
    TapHandler { onTapped: card.tapped() }
}
