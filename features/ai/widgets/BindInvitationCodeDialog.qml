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
    width: root.screenWidth - ScreenUtil.w(64)
    height: column.implicitHeight
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.bgCommonPrimary

    Column {
        id: column
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        Item {
            objectName: "aiBindInviteTitleRow"
            width: parent.width
            height: ScreenUtil.h(60)
            AiLabelText {
                objectName: "aiBindInviteTitle"
                anchors.centerIn: parent
                text: Lt.text("ai_text_bind_invite_code")
                size: 18
                font.weight: Font.Bold
            }
        }
        Item { width: 1; height: ScreenUtil.w(6) }
        AiLabelText { objectName: "aiBindInviteTip"; width: parent.width; text: Lt.text("ai_text_bind_code_tip"); color: "#FECA39"; size: 12 }
        Item { width: 1; height: ScreenUtil.w(4) }
        InputField {
            id: code
            objectName: "aiBindInviteInput"
            width: parent.width
            hintText: Lt.text("finance_invitation_code_input_placeholder")
            maxLength: 50
            keyboardType: "emailAddress"
            textInputAction: "next"
        }
        Item { width: 1; height: ScreenUtil.w(4) }
        AiLabelText { objectName: "aiBindInviteNote"; width: parent.width; text: Lt.text("ai_text_bind_code_unchangeable"); look: "secondary"; size: 12 }
        Item { width: 1; height: ScreenUtil.w(20) }
        // An empty code sends nothing; a tap while a bind is pending sends nothing either.
        AiDialogButton {
            objectName: "aiBindInviteSetup"
            width: parent.width
            height: ScreenUtil.h(40)
            radius: height / 2
            backgroundColor: AppTheme.colors.btnPrimary
            text: Lt.text("binding")
            onPressed: if (root.ctrl && code.text.length > 0) root.ctrl.setup(code.text)
        }
        Item { width: 1; height: ScreenUtil.w(10) }
        AiLabelText {
            objectName: "aiBindInviteLink"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.ctrl ? root.ctrl.linkText : ""
            size: 14
            font.weight: Font.DemiBold
            font.underline: true
            TapHandler { onTapped: Router.closeDialog("skip") }
        }
        Item { width: 1; height: ScreenUtil.w(20) }
    }
}
