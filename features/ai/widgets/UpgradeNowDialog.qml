import QtQuick
import App
import App.features.ai

// "Selection Strategies": the user picks the upgrade target. Closes with 1 (upgrade) or 0.
AiSheetFrame {
    id: root

    readonly property var controller: binding.safeController

    objectName: "upgradeNowDialog"
    title: Lt.text("ai_select_strategy")

    PageControllerBinding {
        id: binding
        typeName: "UpgradeNowDialogController"
        createController: false
        deleteOnClose: false
    }

    AiStrategyComparison {
        comparison: root.controller ? root.controller.comparison : ({})
        onPickTarget: (curId, upgradeId) => { if (root.controller) root.controller.SwitchSelectStrategy(curId, upgradeId) }
    }
    AiLabelText { width: parent.width; text: Lt.text("ai_bot_new_order_notice"); look: "secondary"; size: 12 }
    Row {
        width: parent.width
        spacing: ScreenUtil.w(12)
        AiDialogButton {
            objectName: "upgradeNowCancel"
            width: (parent.width - parent.spacing) / 2
            accent: false
            text: Lt.text("cancel")
            onPressed: Router.closeBottomSheet(0)
        }
        AiDialogButton {
            objectName: "upgradeNowUpgrade"
            width: (parent.width - parent.spacing) / 2
            text: Lt.text("ai_bot_upgrade_immediately")
            onPressed: Router.closeBottomSheet(1)
        }
    }
}
