import QtQuick
import App

// The transfer notes with the limits of the card type; "Trading Rules" opens the help page.
Column {
    id: notes

    property string limitSingle: ""
    property string limitPaySingle: ""
    property string limitDay: ""
    property string limitYear: ""
    signal helpTapped()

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
    StyledText { objectName: "ravuTransferNoteMinimum"; width: parent.width; wrapMode: Text.Wrap; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_card_transfer_instructions2").replace("%1$s", notes.limitSingle || "--") }
    StyledText { width: parent.width; wrapMode: Text.Wrap; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_card_transfer_instructions3").replace("%1$s", notes.limitPaySingle || "--").replace("%2$s", notes.limitDay || "--").replace("%3$s", notes.limitYear || "--") }
    StyledText { width: parent.width; wrapMode: Text.Wrap; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_card_transfer_instructions4") }
}
