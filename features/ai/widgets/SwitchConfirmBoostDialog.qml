import QtQuick
import App
import App.features.ai

// "Confirm upgrade": the move of one order to its target with the expected gain. Confirm closes
// with 0 and the page sends the upgrade.
AiSheetFrame {
    id: root

    /// The order record (its JSON form) the sheet is about.
    property var orderInfo: ({})
    readonly property var texts: AiDialogs.boostTexts(root.orderInfo)

    objectName: "switchConfirmBoostDialog"
    title: Lt.text("ai_bot_confirm_upgrade")

    Item {
        width: parent.width
        height: Math.max(left.implicitHeight, right.implicitHeight)
        Column {
            id: left
            spacing: ScreenUtil.w(10)
            AiLabelText { text: Lt.text("ai_bot_from"); look: "secondary"; size: 12 }
            AiLabelText { objectName: "boostFrom"; text: root.texts.from || ""; bold: true }
            AiLabelText { text: Lt.text("ai_bot_estimated_increase"); look: "secondary"; size: 13 }
            AiLabelText { text: Lt.text("ai_bot_expected_yield_increase"); look: "secondary"; size: 13 }
            AiLabelText { text: Lt.text("ai_bot_custody_assets"); look: "secondary"; size: 13 }
        }
        Column {
            id: right
            anchors.right: parent.right
            spacing: ScreenUtil.w(10)
            AiLabelText { anchors.right: parent.right; text: Lt.text("ai_bot_to"); look: "secondary"; size: 12 }
            AiLabelText { objectName: "boostTo"; anchors.right: parent.right; text: root.texts.to || ""; bold: true }
            AiLabelText { objectName: "boostIncrease"; anchors.right: parent.right; text: root.texts.increase || ""; look: "accent"; size: 13 }
            AiLabelText { objectName: "boostApyIncrease"; anchors.right: parent.right; text: root.texts.apyIncrease || ""; look: "accent"; size: 13 }
            AiLabelText { objectName: "boostQuantity"; anchors.right: parent.right; text: root.texts.quantity || ""; size: 13 }
        }
    }
    AiDialogButton {
        objectName: "boostConfirm"
        width: parent.width
        text: Lt.text("my_team_confirm")
        onPressed: Router.closeBottomSheet(0)
    }
}
