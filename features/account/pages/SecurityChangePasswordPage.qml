import QtQuick
import App
import App.features.account

// "/security/changePassword": old and new password, then the codes the back end asks for.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityChangePasswordPage"
    controllerType: "SecurityChangePasswordController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("change_login_password")
            leading: Component { NewBackButton {} }
        }
    }

    Component.onDestruction: if (page.ctl) page.ctl.resetCountdown()

    Connections {
        target: page.ctl
        ignoreUnknownSignals: true
        function onGoogleCodeRequested(text) { googleCode.text = text; googleCode.touched = true }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bottomArea.height + 16
        contentHeight: form.implicitHeight + 24
        clip: true

        Column {
            id: form
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            StyledText { text: Lt.text("old_login_password"); weight: "medium"; color: AppTheme.colors.white78 }
            PasswordInputBox {
                id: oldPassword
                objectName: "oldPassword"
                width: parent.width
                hintText: Lt.text("placeholder_input_old_login_password")
                validator: function(t) { return page.ctl ? page.ctl.oldPasswordError(t) : "" }
                onChanged: oldPassword.touched = true
            }
            Item { width: 1; height: 8 }
            StyledText { text: Lt.text("new_login_password"); weight: "medium"; color: AppTheme.colors.white78 }
            PasswordInputBox {
                id: newPassword
                objectName: "newPassword"
                width: parent.width
                hintText: Lt.text("placeholder_input_new_password")
                validator: function(t) { return page.ctl ? page.ctl.newPasswordError(t, oldPassword.text) : "" }
                onChanged: newPassword.touched = true
            }
            Item { width: 1; height: 8 }
            StyledText { text: Lt.text("confirm_new_login_password"); weight: "medium"; color: AppTheme.colors.white78 }
            PasswordInputBox {
                id: confirmPassword
                objectName: "confirmPassword"
                width: parent.width
                hintText: Lt.text("placeholder_input_confirm_new_password")
                validator: function(t) { return page.ctl ? page.ctl.confirmPasswordError(t, newPassword.text) : "" }
                onChanged: confirmPassword.touched = true
            }
            Item { width: 1; height: 8 }

            Column {
                width: parent.width
                spacing: 8
                visible: page.ctl ? page.ctl.isBindEmail : false
                SecurityCodeInput {
                    id: emailCode
                    objectName: "emailCode"
                    width: parent.width
                    title: (page.ctl ? page.ctl.email : "") + " " + Lt.text("ravu_email_verification_code")
                    hintKey: "placeholder_input_email_verification_code"
                    inputAction: "next"
                    actionText: page.ctl ? page.ctl.emailTapLabel : ""
                    actionActive: page.ctl ? page.ctl.emailCounting : false
                    validator: function(t) { return page.ctl ? page.ctl.codeError(t, "placeholder_input_email_verification_code") : "" }
                    onActionTapped: page.ctl.sendCode(false)
                }
                StyledText {
                    objectName: "emailHelp"
                    text: Lt.text("tips_dont_receive_email_verification_code")
                    font.underline: true
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textSecondary
                    MouseArea { anchors.fill: parent; onClicked: DontReceiveCodeDialog.show() }
                }
                Item { width: 1; height: 8 }
            }

            SecurityCodeInput {
                id: mobileCode
                objectName: "mobileCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindMobile : false
                title: (page.ctl ? page.ctl.mobile : "") + " " + Lt.text("mobile_vericode")
                hintKey: "placeholder_input_mobile_verification_code"
                inputAction: "next"
                actionText: page.ctl ? page.ctl.mobileTapLabel : ""
                actionActive: page.ctl ? page.ctl.mobileCounting : false
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "placeholder_input_mobile_verification_code") : "" }
                onActionTapped: page.ctl.sendCode(true)
            }

            SecurityCodeInput {
                id: googleCode
                objectName: "googleCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindGoogle : false
                title: Lt.text("ravu_google_authenticator")
                hintKey: "placeholder_input_google_verify"
                inputAction: "done"
                actionText: Lt.text("paste")
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "placeholder_input_google_verify") : "" }
                onActionTapped: page.ctl.paste()
            }
        }
    }

    Column {
        id: bottomArea
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 12
        // The shared text button, always enabled.
        XTextButton {
            id: submitButton
            objectName: "changePasswordSubmit"
            width: parent.width
            height: 48
            radius: 24
            backgroundColor: AppTheme.colors.textPrimary
            StyledText {
                objectName: "changePasswordSubmitLabel"
                width: Math.min(implicitWidth, submitButton.width - ScreenUtil.w(24))
                elide: Text.ElideRight
                maximumLineCount: 1
                text: Lt.text("submit")
                weight: "medium"
                color: AppTheme.colors.textOnBtn
            }
            onPressed: {
                oldPassword.touched = true
                newPassword.touched = true
                confirmPassword.touched = true
                emailCode.touched = page.ctl.isBindEmail
                mobileCode.touched = page.ctl.isBindMobile
                googleCode.touched = page.ctl.isBindGoogle
                page.ctl.submitChange(oldPassword.text, newPassword.text, confirmPassword.text,
                                      emailCode.text, mobileCode.text, googleCode.text)
            }
        }
        StyledText {
            objectName: "forgotSecurityItem"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("forgot_security_item")
            font.underline: true
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; onClicked: page.ctl.forgotSecurityItem() }
        }
    }
}
