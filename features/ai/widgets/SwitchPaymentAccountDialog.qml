import QtQuick
import App
import App.features.ai

// "Switch Payment Account": the spot and AI accounts, each selectable, with the coin available in
// it; "Confirm" needs at least one. The choice lives in the sheet's controller.
AiSheetFrame {
    id: root

    property var ctrl: null
    readonly property var rows: root.ctrl ? root.ctrl.accountList : []
    readonly property var picks: rows.map(r => r.selected === true)

    objectName: "aiSwitchAccountSheet"
    title: Lt.text("ai_text_switch_payment_account")
    pickerHeader: true
    color: AppTheme.colors.bgCommonPrimary

    Repeater {
        model: root.rows
        Item {
            required property var modelData
            required property int index
            objectName: "aiAccountRow_" + index
            width: parent.width
            height: ScreenUtil.h(50)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(10)
                ExImage {
                    objectName: "aiAccountTick_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.picks[index] ? "icon_selected" : "icon_not_selected"
                }
                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: modelData.name; size: 14; font.weight: Font.Medium }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                AiLabelText {
                    anchors.baseline: available.baseline
                    text: Lt.text("ai_text_text_60ec4d")
                    look: "secondary"
                    size: 12
                    font.weight: Font.Medium
                }
                AiLabelText { id: available; objectName: "aiAccountAvailable_" + index; text: modelData.available; size: 14; font.weight: Font.Medium }
            }
            TapHandler { onTapped: if (root.ctrl) root.ctrl.toggle(index) }
        }
    }
    // With no account ticked "Confirm" does nothing and the sheet stays.
    AiDialogButton {
        objectName: "aiAccountConfirm"
        width: parent.width
        height: ScreenUtil.h(40)
        backgroundColor: AppTheme.colors.btnPrimary
        text: Lt.text("finance_bonus_tip_ok")
        onPressed: if (root.ctrl && root.ctrl.confirm()) Router.closeBottomSheet(null)
    }
}
