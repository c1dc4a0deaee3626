import QtQuick
import App
import App.features.account

// The two-factor sheet before a red packet is created: the factors the server asks for, their send
// links and Submit; closes with the result id.
Rectangle {
    id: root
    objectName: "redPacketSecurityVerificationSheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.implicitHeight + ScreenUtil.h(40) + ScreenUtil.bottomSafeInset
    radius: ScreenUtil.r(16)
    color: AppTheme.colors.bgCommonPrimary

    PageControllerBinding { id: binding; typeName: "RedPacketSecurityVerificationController"; createController: false; deleteOnClose: false }
    readonly property QtObject ctl: binding.safeController

    Connections {
        target: root.ctl
        ignoreUnknownSignals: true
        function onGoogleCodeRequested(text) { googleCode.text = text; googleCode.touched = true }
    }

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(20)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.w(16)
        Item {
            width: parent.width
            height: ScreenUtil.h(28)
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("security_verification")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                objectName: "securitySheetClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "✕"
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(16)
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenUtil.w(8); onClicked: Router.closeBottomSheet() }
            }
        }
        Column {
            width: parent.width
            spacing: ScreenUtil.w(8)
            visible: root.ctl ? root.ctl.isBindEmail : false
            SecurityCodeInput {
                id: emailCode
                objectName: "redPacketEmailCode"
                width: parent.width
                title: (root.ctl ? root.ctl.maskedEmail : "") + " " + Lt.text("ravu_email_verification_code")
                hintKey: "placeholder_input_email_verification_code"
                inputAction: "next"
                actionText: root.ctl ? root.ctl.emailSendLabel : ""
                actionActive: root.ctl ? root.ctl.emailCounting : false
                validator: function(t) { return root.ctl ? root.ctl.codeError(t, "placeholder_input_email_verification_code") : "" }
                onActionTapped: root.ctl.sendEmailCode()
            }
            Text {
                textFormat: Text.PlainText
                objectName: "redPacketEmailHelp"
                text: Lt.text("tips_dont_receive_email_verification_code")
                font.underline: true
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
                MouseArea { anchors.fill: parent; onClicked: DontReceiveCodeDialog.show() }
            }
        }
        SecurityCodeInput {
            id: mobileCode
            objectName: "redPacketMobileCode"
            width: parent.width
            visible: root.ctl ? root.ctl.isBindMobile : false
            title: (root.ctl ? root.ctl.mobile : "") + " " + Lt.text("mobile_vericode")
            hintKey: "placeholder_input_mobile_verification_code"
            inputAction: "next"
            actionText: root.ctl ? root.ctl.mobileSendLabel : ""
            actionActive: root.ctl ? root.ctl.mobileCounting : false
            validator: function(t) { return root.ctl ? root.ctl.codeError(t, "placeholder_input_mobile_verification_code") : "" }
            onActionTapped: root.ctl.sendMobileCode()
        }
        SecurityCodeInput {
            id: googleCode
            objectName: "redPacketGoogleCode"
            width: parent.width
            visible: root.ctl ? root.ctl.isBindGoogle : false
            title: Lt.text("ravu_google_authenticator")
            hintKey: "placeholder_input_google_verify"
            inputAction: "done"
            actionText: Lt.text("paste")
            validator: function(t) { return root.ctl ? root.ctl.codeError(t, "placeholder_input_google_verify") : "" }
            onActionTapped: root.ctl.paste()
        }
        AuthButton {
            objectName: "redPacketSecuritySubmit"
            width: parent.width
            buttonHeight: ScreenUtil.h(52)
            text: Lt.text("submit")
            onPressed: {
                if (!root.ctl)
                    return
                emailCode.touched = root.ctl.isBindEmail
                mobileCode.touched = root.ctl.isBindMobile
                googleCode.touched = root.ctl.isBindGoogle
                root.ctl.submitCodes(emailCode.text, mobileCode.text, googleCode.text)
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "redPacketForgotSecurityItem"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("forgot_security_item")
            font.underline: true
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; onClicked: root.ctl.forgot() }
        }
    }
}
