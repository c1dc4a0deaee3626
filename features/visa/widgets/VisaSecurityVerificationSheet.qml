import QtQuick
import App
import App.features.account

// The card's two-factor sheet (secrets, freeze, PIN activation, PIN change): a section per usable
// factor, send links with their countdowns, Paste, and Submit.
Rectangle {
    id: root
    objectName: "visaSecurityVerificationSheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.implicitHeight + 40 + ScreenUtil.bottomSafeInset
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    PageControllerBinding { id: binding; typeName: "VisaCardVerificationBase"; createController: false; deleteOnClose: false }
    readonly property QtObject ctl: binding.safeController

    Connections {
        target: root.ctl
        ignoreUnknownSignals: true
        function onGoogleCodeRequested(text) { googleCode.text = text; googleCode.touched = true }
    }

    Column {
        id: column
        x: 16
        y: 20
        width: parent.width - 32
        spacing: 16
        Item {
            width: parent.width
            height: 28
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
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Router.closeBottomSheet() }
            }
        }
        Column {
            width: parent.width
            spacing: 8
            visible: root.ctl ? root.ctl.showEmail : false
            SecurityCodeInput {
                id: emailCode
                objectName: "visaEmailCode"
                width: parent.width
                title: (root.ctl ? root.ctl.maskedEmail : "") + " " + Lt.text("ravu_email_verification_code")
                hintKey: "placeholder_input_email_verification_code"
                inputAction: "next"
                actionText: root.ctl ? root.ctl.emailSendLabel : ""
                actionActive: root.ctl ? root.ctl.emailCounting : false
                idleColor: root.ctl && root.ctl.detailsMember ? "#00ADCB" : AppTheme.colors.textPrimary
                validator: function(t) { return root.ctl ? root.ctl.codeError(t, "placeholder_input_email_verification_code") : "" }
                onActionTapped: root.ctl.sendEmailCode()
            }
            Text {
                textFormat: Text.PlainText
                objectName: "visaEmailHelp"
                anchors.right: parent.right
                text: Lt.text("tips_dont_receive_email_verification_code")
                font.underline: true
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
                MouseArea { anchors.fill: parent; onClicked: DontReceiveCodeDialog.show() }
            }
        }
        SecurityCodeInput {
            id: mobileCode
            objectName: "visaMobileCode"
            width: parent.width
            visible: root.ctl ? root.ctl.showMobile : false
            title: (root.ctl ? root.ctl.mobileLabel : "") + " " + Lt.text("mobile_vericode")
            hintKey: "placeholder_input_mobile_verification_code"
            inputAction: "next"
            actionText: root.ctl ? root.ctl.mobileSendLabel : ""
            // The mobile label keeps the countdown's colour while it reads "Resend".
            actionActive: root.ctl ? root.ctl.mobileCounting || root.ctl.mobileResentEnabled : false
            idleColor: root.ctl && root.ctl.detailsMember ? "#00ADCB" : AppTheme.colors.btnPrimary
            validator: function(t) { return root.ctl ? root.ctl.codeError(t, "placeholder_input_mobile_verification_code") : "" }
            onActionTapped: root.ctl.sendMobileCode()
        }
        SecurityCodeInput {
            id: googleCode
            objectName: "visaGoogleCode"
            width: parent.width
            visible: root.ctl ? root.ctl.showGoogle : false
            title: Lt.text("ravu_google_authenticator")
            hintKey: "placeholder_input_google_verify"
            inputAction: "done"
            actionText: Lt.text("paste")
            validator: function(t) { return root.ctl ? root.ctl.codeError(t, "placeholder_input_google_verify") : "" }
            onActionTapped: root.ctl.paste()
        }
        AuthButton {
            objectName: "visaSecuritySubmit"
            width: parent.width
            buttonHeight: 52
            text: Lt.text("submit")
            onPressed: {
                if (!root.ctl)
                    return
                emailCode.touched = root.ctl.showEmail
                mobileCode.touched = root.ctl.showMobile
                googleCode.touched = root.ctl.showGoogle
                root.ctl.submitCodes(emailCode.text, mobileCode.text, googleCode.text)
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "visaForgotSecurityItem"
            visible: root.ctl ? root.ctl.detailsMember : false
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("forgot_security_item")
            font.underline: true
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; onClicked: root.ctl.forgot() }
        }
    }
}
