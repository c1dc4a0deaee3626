import QtQuick
import App
import App.features.ai

// "Manual redemption" of an order: before redeeming, the offer to move it to a higher strategy.
// Closes with 1 (upgrade) or 0 (redeem).
AiSheetFrame {
    id: root

    property alias controllerType: binding.typeName
    readonly property var controller: binding.safeController

    objectName: "switchConfirmRedeemDialog"
    title: Lt.text("ai_bot_manual_redeem")

    PageControllerBinding {
        id: binding
        typeName: "SwitchConfirmRedeemDialogController"
        createController: false
        deleteOnClose: false
    }

    AiLabelText { width: parent.width; text: Lt.text("ai_bot_last_step"); look: "accent"; bold: true; size: 16 }
    AiLabelText { width: parent.width; text: Lt.text("ai_bot_income_opportunity"); size: 13 }
    AiStrategyComparison {
        comparison: root.controller ? root.controller.comparison : ({})
        onPickTarget: (curId, upgradeId) => { if (root.controller) root.controller.SwitchSelectStrategy(curId, upgradeId) }
    }
    AiLabelText { width: parent.width; text: Lt.text("ai_bot_new_order_notice"); look: "secondary"; size: 12 }
    Row {
        width: parent.width
        spacing: ScreenUtil.w(12)
        readonly property bool both: root.controller ? root.controller.offersUpgrade : true
        AiDialogButton {
            objectName: "redeemStillRedeem"
            width: parent.both ? (parent.width - parent.spacing) / 2 : parent.width
            accent: false
            text: Lt.text("ai_bot_still_redeem")
            onPressed: Router.closeBottomSheet(0)
        }
        AiDialogButton {
            objectName: "redeemUpgrade"
            visible: parent.both
            width: (parent.width - parent.spacing) / 2
            text: Lt.text("ai_bot_upgrade_immediately")
            onPressed: Router.closeBottomSheet(1)
        }
    }
}
