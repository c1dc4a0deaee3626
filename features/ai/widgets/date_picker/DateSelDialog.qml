import QtQuick
import App
import App.features.ai

// "Custom Range": the range picker over the last 180 days, then Reset and Confirm.
AiSheetFrame {
    id: root

    property var ctrl: null

    objectName: "dateSelDialog"
    title: Lt.text("my_team_custom_range")

    DatePickerComponent {
        objectName: "dateSelPicker"
        width: parent.width
        pickerState: root.ctrl ? root.ctrl.pickerState : null
    }
    Row {
        width: parent.width
        spacing: ScreenUtil.w(10)
        AiDialogButton {
            objectName: "dateSelReset"
            width: (parent.width - parent.spacing) / 2
            accent: false
            text: Lt.text("my_team_text_refresh")
            onPressed: if (root.ctrl) root.ctrl.reset()
        }
        AiDialogButton {
            objectName: "dateSelConfirm"
            width: (parent.width - parent.spacing) / 2
            backgroundColor: AppTheme.colors.btnPrimary
            text: Lt.text("finance_bonus_tip_ok")
            onPressed: if (root.ctrl) root.ctrl.confirm()
        }
    }
}
