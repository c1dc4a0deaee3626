import QtQuick
import App
import App.features.ai

// "Switch Payment Account": the spot and AI accounts, each selectable, with the coin available in
// it; "Confirm" needs at least one. The choice lives in the sheet's controller.
AiSheetFrame {
    id: root

    property var ctrl: null
    readonly property var rows: root.ctrl ? root.ctrl.entries : []
    readonly property var picks: rows.map(r => r.selected === true)

    objectName: "aiSwitchAccountSheet"
    title: Lt.text("ai_text_switch_payment_account")

    Repeater {
        model: root.rows
        Rectangle {
            required property var modelData
            required property int index
            objectName: "aiAccountRow_" + index
            width: parent.width
            height: ScreenUtil.w(60)
            radius: ScreenUtil.w(8)
            color: "transparent"
            border.width: 1
            border.color: root.picks[index] ? AppTheme.colors.paletteTeal : AppTheme.colors.borderDefault
            Column {
                x: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(4)
                AiLabelText { text: modelData.name; bold: true; size: 14 }
                AiLabelText { text: Lt.text("ai_text_text_60ec4d") + " " + modelData.available; look: "secondary"; size: 12 }
            }
            ExImage {
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                name: root.picks[index] ? "icon_selected" : "icon_not_selected"
            }
            TapHandler { onTapped: if (root.ctrl) root.ctrl.toggle(index) }
        }
    }
    AiDialogButton {
        objectName: "aiAccountConfirm"
        width: parent.width
        enabled: !!root.ctrl && root.ctrl.canConfirm
        text: Lt.text("confirm")
        onPressed: if (root.ctrl && root.ctrl.confirm()) Router.closeBottomSheet(null)
    }
}
