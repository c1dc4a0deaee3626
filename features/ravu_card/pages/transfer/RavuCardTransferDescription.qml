import QtQuick
import App

// The transfer notes with the limits of the card type; "Trading Rules" opens the help page.
Column {
    id: notes

    // Maps of limitType (server key), payeeLimit and currency; "virtual" or "physical".
    property var payeeLimits: []
    property string cardType: "virtual"
    signal helpTapped()

    // The first limit of the kind: its amount then its currency, "-" for a missing part; two
    // dashes without one.
    function getLimitValue(kind) {
        const list = notes.payeeLimits || []
        for (let i = 0; i < list.length; ++i) {
            const l = list[i]
            if (l && l.limitType === kind)
                return (l.payeeLimit == null ? "-" : String(l.payeeLimit)) + (l.currency == null ? "-" : String(l.currency))
        }
        return "--"
    }
    readonly property bool virtualLimits: notes.cardType === "virtual"

    objectName: "ravuTransferDescription"
    width: parent ? parent.width : 0
    spacing: 6
    StyledText { text: Lt.text("ravu_card_transfer_instructions"); weight: "medium"; color: AppTheme.colors.textPrimary }
    SearchHighlightText {
        width: parent.width
        style: TextStyles.regular(AppTheme.colors.textSecondary, ScreenUtil.sp(14))
        highlightStyle: TextStyles.medium(AppTheme.colors.primary, ScreenUtil.sp(14))
        text: Lt.text("ravu_card_transfer_instructions1").replace("%1$s", Lt.text("ravu_card_transaction_rule_param"))
        objectName: "ravuTransferNoteRules"
        keyword: Lt.text("ravu_card_transaction_rule_param")
        onTap: notes.helpTapped()
    }
    StyledText { objectName: "ravuTransferNoteMinimum"; width: parent.width; wrapMode: Text.Wrap; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_card_transfer_instructions2").replace("%1$s", notes.getLimitValue(notes.virtualLimits ? "VISAK_SINGLE" : "VISAH_SINGLE")) }
    StyledText { width: parent.width; wrapMode: Text.Wrap; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_card_transfer_instructions3").replace("%1$s", notes.getLimitValue(notes.virtualLimits ? "VISAK_PAY_SINGLE" : "VISAH_PAY_SINGLE")).replace("%2$s", notes.getLimitValue("DAY_LIMIT")).replace("%3$s", notes.getLimitValue("YEAR_LIMIT")) }
    StyledText { width: parent.width; wrapMode: Text.Wrap; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_card_transfer_instructions4") }
}
