import QtQuick
import App
import App.features.ai

// "Confirm upgrade" of the boost page: every ticked order's move, then one Confirm (closes with 0).
AiSheetFrame {
    id: root

    property var rows: []

    objectName: "switchConfirmStrategyDialog"
    title: Lt.text("ai_bot_confirm_upgrade")

    ListView {
        id: list
        objectName: "confirmStrategyList"
        width: parent.width
        height: Math.min(contentHeight, ScreenUtil.w(500))
        interactive: contentHeight > height
        clip: true
        model: root.rows
        delegate: Item {
            required property var modelData
            width: list.width
            height: ScreenUtil.w(120)
            Column {
                y: ScreenUtil.w(8)
                spacing: ScreenUtil.w(6)
                AiLabelText { text: Lt.text("ai_bot_from"); look: "secondary"; size: 12 }
                AiLabelText { text: modelData.name; bold: true; size: 13 }
                AiLabelText { text: modelData.increaseLabel; look: "secondary"; size: 12 }
                AiLabelText { text: Lt.text("ai_bot_custody_assets"); look: "secondary"; size: 12 }
            }
            Column {
                y: ScreenUtil.w(8)
                anchors.right: parent.right
                spacing: ScreenUtil.w(6)
                AiLabelText { anchors.right: parent.right; text: Lt.text("ai_bot_to"); look: "secondary"; size: 12 }
                AiLabelText { anchors.right: parent.right; text: modelData.targetName; bold: true; size: 13 }
                AiLabelText { anchors.right: parent.right; text: modelData.increase; look: "accent"; size: 12 }
                AiLabelText { anchors.right: parent.right; text: modelData.quantity; size: 12 }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
        }
    }
    AiDialogButton {
        objectName: "confirmStrategyConfirm"
        width: parent.width
        text: Lt.text("my_team_confirm")
        onPressed: Router.closeBottomSheet(0)
    }
}
