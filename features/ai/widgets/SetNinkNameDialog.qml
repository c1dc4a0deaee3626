import QtQuick
import QtQuick.Window
import App
import App.features.ai

// The member remark: a tip, the field (at most 20 characters), Cancel and Confirm. The field starts
// empty; an empty remark gives the account name back.
Rectangle {
    id: root

    property var ctrl: null
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    objectName: "setNinkNameDialog"
    width: root.screenWidth - ScreenUtil.w(48)
    height: column.implicitHeight + ScreenUtil.w(40)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.w(20)
        width: parent.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(14)
        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("edit_remark"); bold: true; size: 16 }
        AiLabelText {
            objectName: "setNinkNameTip"
            width: parent.width
            text: Lt.text("ai_note_default_tip")
            size: 12
            color: AppTheme.colors.warningDefault
        }
        InputField {
            id: field
            objectName: "setNinkNameInput"
            width: parent.width
            controller: root.ctrl ? root.ctrl.remarkController : null
            hintText: Lt.text("withdraw_input_note_hint")
            maxLength: 20
            keyboardType: "emailAddress"
            textInputAction: "next"
            validator: function (text) { return "" }
        }
        Row {
            width: parent.width
            spacing: ScreenUtil.w(12)
            XTextButton {
                objectName: "setNinkNameCancel"
                width: (parent.width - parent.spacing) / 2
                height: ScreenUtil.w(44)
                backgroundColor: AppTheme.colors.btnSecondary
                onPressed: if (root.ctrl) root.ctrl.cancel()
                StyledText { text: Lt.text("cancel"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            }
            XTextButton {
                objectName: "setNinkNameSave"
                width: (parent.width - parent.spacing) / 2
                height: ScreenUtil.w(44)
                backgroundColor: AppTheme.colors.btnPrimary
                onPressed: if (root.ctrl) root.ctrl.changeUserParentFather()
                StyledText { text: Lt.text("confirm"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnBtn }
            }
        }
    }
}
