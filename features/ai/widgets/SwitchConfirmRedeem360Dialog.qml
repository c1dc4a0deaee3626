import QtQuick
import App
import App.features.ai

// "Manual redemption" of a 360-day order: the offer to reinvest for another cycle. Closes with 1
// (reinvest) or 0 (redeem).
AiSheetFrame {
    id: root

    /// The order record (its JSON form) the sheet is about.
    property var orderInfo: ({})
    readonly property var texts: AiDialogs.redeem360Texts(root.orderInfo)

    objectName: "switchConfirmRedeem360Dialog"
    title: Lt.text("ai_bot_manual_redeem")

    AiLabelText { width: parent.width; text: Lt.text("ai_bot_reinvest_now"); look: "accent"; bold: true; size: 16 }
    AiLabelText { width: parent.width; text: Lt.text("ai_bot_keep_growing"); size: 13 }
    Rectangle {
        width: parent.width
        height: ScreenUtil.w(84)
        radius: ScreenUtil.w(8)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.borderDefault
        Column {
            anchors.centerIn: parent
            spacing: ScreenUtil.w(6)
            AiLabelText { objectName: "redeem360Earnings"; anchors.horizontalCenter: parent.horizontalCenter; text: root.texts.earnings || ""; look: "accent"; bold: true; size: 20 }
            AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("ai_bot_reinvest_expected_profit"); look: "secondary"; size: 12 }
        }
    }
    AiLabelText { width: parent.width; text: Lt.text("ai_bot_reinvest_lock_notice"); look: "secondary"; size: 12 }
    Row {
        width: parent.width
        spacing: ScreenUtil.w(12)
        readonly property bool both: root.texts.offersReinvest !== false
        AiDialogButton {
            objectName: "redeem360StillRedeem"
            width: parent.both ? (parent.width - parent.spacing) / 2 : parent.width
            accent: false
            text: Lt.text("ai_bot_still_redeem")
            onPressed: Router.closeBottomSheet(0)
        }
        AiDialogButton {
            objectName: "redeem360Reinvest"
            visible: parent.both
            width: (parent.width - parent.spacing) / 2
            text: Lt.text("ai_bot_reinvest_now")
            onPressed: Router.closeBottomSheet(1)
        }
    }
}
