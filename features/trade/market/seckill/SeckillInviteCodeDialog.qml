import QtQuick
import QtQuick.Window
import App
import App.features.trade

// The flash sale's invitation-code dialog: title, hints, the code field, "no code, skip",
// "Completed" and "Cancel".
Rectangle {
    id: root

    property SeckillInviteCodeController controller

    objectName: "seckillInviteCodeDialog"
    width: (Window.width > 0 ? Window.width : ScreenUtil.screenWidth) - 2 * ScreenUtil.w(32)
    height: column.implicitHeight
    radius: ScreenUtil.r(12)
    color: AppTheme.colors.bgCommonPrimary

    Column {
        id: column
        x: ScreenUtil.w(16)
        width: parent.width - 2 * ScreenUtil.w(16)

        Item {
            width: parent.width
            height: ScreenUtil.h(60)
            Text {
                objectName: "inviteTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("ai_text_bind_invite_code")
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.bold: true
                font.pointSize: ScreenUtil.spFont(18)
            }
        }
        Item { width: 1; height: ScreenUtil.h(6) }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("ai_text_bind_code_tip")
            color: "#FECA39"
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(12)
        }
        Item { width: 1; height: ScreenUtil.h(4) }
        InputField {
            id: field
            objectName: "inviteCodeField"
            width: parent.width
            hintText: Lt.text("finance_invitation_code_input_placeholder")
            maxLength: 50
            keyboardType: "text"
            textInputAction: "done"
            text: root.controller ? root.controller.code : ""
            onChanged: (text) => { if (root.controller) root.controller.code = text }
        }
        Item { width: 1; height: ScreenUtil.h(4) }
        TokenText {
            width: parent.width
            wrapMode: Text.Wrap
            token: "regular12textSecondary"
            text: Lt.text("ai_text_bind_code_unchangeable")
        }
        Item { width: 1; height: ScreenUtil.h(12) }
        AppCheckboxView {
            objectName: "inviteSkip"
            width: parent.width
            iconSize: ScreenUtil.w(16)
            labelToken: "regular12textPrimary"
            checked: root.controller ? root.controller.skip : false
            label: Lt.text("vevoz_skip_invite")
            onChanged: root.controller.toggleSkip()
        }
        Item { width: 1; height: ScreenUtil.h(20) }
        XTextButton {
            objectName: "inviteConfirm"
            width: parent.width
            height: ScreenUtil.h(40)
            radius: height / 2
            backgroundColor: AppTheme.colors.btnPrimary
            enabled: root.controller ? root.controller.buttonEnabled : false
            onPressed: root.controller.bind()
            TokenText { token: "semiBold16textOnBtn"; text: Lt.text("finish") }
        }
        Item { width: 1; height: ScreenUtil.h(10) }
        CustomInkWell {
            objectName: "inviteCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: cancelText.implicitWidth
            height: cancelText.implicitHeight
            onTap: root.controller.cancel()
            Text {
                id: cancelText
                text: Lt.text("cancel")
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.DemiBold
                font.underline: true
                font.pointSize: ScreenUtil.spFont(14)
            }
        }
        Item { width: 1; height: ScreenUtil.h(20) }
    }
}
