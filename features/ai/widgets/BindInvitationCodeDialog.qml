import QtQuick
import QtQuick.Window
import App
import App.features.ai

// "Bind Invite Code": the code and "Setup"; the link below skips ("create") or cancels ("bind").
Rectangle {
    id: root

    property var ctrl: null
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    objectName: "aiBindInviteDialog"
    width: root.screenWidth - ScreenUtil.w(48)
    height: column.implicitHeight + ScreenUtil.w(40)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.w(20)
        width: parent.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(16)
        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("ai_text_bind_invite_code"); bold: true; size: 16 }
        Column {
            width: parent.width
            spacing: ScreenUtil.w(4)
            AiLabelText { objectName: "aiBindInviteTip"; width: parent.width; text: Lt.text("ai_text_bind_code_tip"); color: "#FECA39"; size: 12 }
        Rectangle {
            width: parent.width
            height: ScreenUtil.w(44)
            radius: ScreenUtil.w(8)
            color: AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: AppTheme.colors.borderDefault
            TextInput {
                id: code
                objectName: "aiBindInviteInput"
                x: ScreenUtil.w(12)
                width: parent.width - ScreenUtil.w(24)
                anchors.verticalCenter: parent.verticalCenter
                maximumLength: 50
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
                clip: true
                Text {
                    visible: code.text.length === 0
                    text: Lt.text("vevoz_enter_invite_code")
                    color: AppTheme.colors.textTertiary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(14)
                }
            }
        }
            AiLabelText { objectName: "aiBindInviteNote"; width: parent.width; text: Lt.text("ai_text_bind_code_unchangeable"); look: "secondary"; size: 12 }
        }
        AiDialogButton {
            objectName: "aiBindInviteSetup"
            width: parent.width
            enabled: code.text.length > 0 && !(root.ctrl && root.ctrl.busy)
            text: Lt.text("binding")
            onPressed: if (root.ctrl) root.ctrl.setup(code.text)
        }
        AiLabelText {
            objectName: "aiBindInviteLink"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.ctrl ? root.ctrl.linkText : ""
            look: "secondary"
            size: 13
            TapHandler { onTapped: Router.closeDialog("skip") }
        }
    }
}
