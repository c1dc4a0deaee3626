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
        Rectangle {
            width: parent.width
            height: ScreenUtil.w(44)
            radius: ScreenUtil.w(8)
            color: AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: field.activeFocus ? AppTheme.colors.paletteTeal : AppTheme.colors.borderDefault
            TextInput {
                id: field
                objectName: "setNinkNameInput"
                x: ScreenUtil.w(12)
                width: parent.width - ScreenUtil.w(24)
                anchors.verticalCenter: parent.verticalCenter
                maximumLength: 20
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                text: root.ctrl ? root.ctrl.text : ""
                onTextEdited: if (root.ctrl) root.ctrl.text = text
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
                clip: true
                Text {
                    visible: field.text === ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("withdraw_input_note_hint")
                    color: AppTheme.colors.textTertiary
                    font: field.font
                }
            }
        }
        Row {
            width: parent.width
            spacing: ScreenUtil.w(12)
            AiDialogButton {
                objectName: "setNinkNameCancel"
                width: (parent.width - parent.spacing) / 2
                accent: false
                text: Lt.text("cancel")
                onPressed: if (root.ctrl) root.ctrl.cancel()
            }
            AiDialogButton {
                objectName: "setNinkNameSave"
                width: (parent.width - parent.spacing) / 2
                enabled: !(root.ctrl && root.ctrl.busy)
                text: Lt.text("confirm")
                onPressed: if (root.ctrl) root.ctrl.save()
            }
        }
    }
}
