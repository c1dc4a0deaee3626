import QtQuick
import App
import App.features.account

// "/security/emailForm": bind an e-mail address, or replace the bound one ("emailFaBizType").
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityEmailFormPage"
    controllerType: "SecurityEmailFormController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("security_verification")
            leading: Component { NewBackButton {} }
        }
    }

    Component.onCompleted: if (page.ctl) { page.ctl.setArguments(page.routeArguments || {}); page.ctl.fetchRiskRules() }
    Component.onDestruction: if (page.ctl) page.ctl.resetCountdown()

    Connections {
        target: page.ctl
        ignoreUnknownSignals: true
        function onGoogleCodeRequested(text) { googleCode.text = text; googleCode.touched = true }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bottomArea.height + 16
        contentHeight: form.implicitHeight + 32
        clip: true

        Column {
            id: form
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            // The tip and the 8 under it in one item: with the column's spacing that makes the 16 above the label.
            Item {
                visible: page.ctl ? page.ctl.emailLockEnabled : false
                width: parent.width
                height: emailTip.height + 8
                RavuTipsMessage {
                    id: emailTip
                    objectName: "emailLockNotice"
                    width: parent.width
                    level: RavuTipsMessage.Warn
                    message: Lt.message("withdraw_security_lock_email_changed", [page.ctl ? page.ctl.emailLockHours : 24])
                }
            }

            StyledText { pixelSize: 14; text: Lt.text("email_address"); weight: "medium"; color: AppTheme.colors.white78 }
            InputField {
                id: newEmail
                objectName: "newEmail"
                width: parent.width
                hintText: Lt.text("placeholder_input_email")
                maxLength: 30
                field.inputMethodHints: Qt.ImhEmailCharactersOnly
                validator: function(t) { return page.ctl ? page.ctl.emailError(t) : "" }
                onChanged: newEmail.touched = true
            }
            SecurityCodeInput {
                id: newEmailCode
                objectName: "newEmailCode"
                width: parent.width
                title: Lt.text("tips_6_digit_email_verification_code")
                hintKey: "placeholder_input_email_verification_code"
                actionText: page.ctl ? page.ctl.newEmailLabel : ""
                actionActive: page.ctl ? !page.ctl.newEmailCounting : false
                activeColor: AppTheme.colors.paletteTeal
                idleColor: AppTheme.colors.textTertiary
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "placeholder_input_email_verification_code") : "" }
                onActionTapped: page.ctl.sendFormCode(false, true, newEmail.text)
            }
            StyledText {
                objectName: "emailHelp"
                text: Lt.text("tips_dont_receive_email_verification_code")
                font.underline: true
                pixelSize: 12
                color: AppTheme.colors.textSecondary
                MouseArea { anchors.fill: parent; onClicked: DontReceiveCodeDialog.show() }
            }
            Item { width: 1; height: 8 }

            SecurityCodeInput {
                id: oldEmailCode
                objectName: "oldEmailCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindEmail : false
                title: (page.ctl ? page.ctl.email : "") + " " + Lt.text("ravu_email_verification_code")
                hintKey: "placeholder_input_email_verification_code"
                actionText: page.ctl ? page.ctl.emailTapLabel : ""
                actionActive: page.ctl ? !page.ctl.emailCounting : false
                activeColor: AppTheme.colors.paletteTeal
                idleColor: AppTheme.colors.textTertiary
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "placeholder_input_email_verification_code") : "" }
                onActionTapped: page.ctl.sendFormCode(false, false, "")
            }
            SecurityCodeInput {
                id: mobileCode
                objectName: "mobileCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindMobile : false
                title: (page.ctl ? page.ctl.mobile : "") + " " + Lt.text("ravu_mobile_verification_code")
                hintKey: "placeholder_input_mobile_verification_code"
                actionText: page.ctl ? page.ctl.mobileTapLabel : ""
                actionActive: page.ctl ? !page.ctl.mobileCounting && !page.ctl.mobileResentEnabled : false
                activeColor: AppTheme.colors.paletteTeal
                idleColor: AppTheme.colors.textTertiary
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "placeholder_input_mobile_verification_code") : "" }
                onActionTapped: page.ctl.sendFormCode(true, false, "")
            }
            SecurityCodeInput {
                id: googleCode
                objectName: "googleCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindGoogle : false
                title: Lt.text("ravu_google_authenticator")
                hintKey: "placeholder_input_google_verify"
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
        AuthButton {
            objectName: "emailFormSubmit"
            text: Lt.text("submit")
            onPressed: {
                newEmail.touched = true
                newEmailCode.touched = true
                oldEmailCode.touched = page.ctl.isBindEmail
                mobileCode.touched = page.ctl.isBindMobile
                googleCode.touched = page.ctl.isBindGoogle
                page.ctl.submitForm(newEmail.text, newEmailCode.text, oldEmailCode.text, googleCode.text, mobileCode.text)
            }
        }
        StyledText {
            objectName: "forgotSecurityItem"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("forgot_security_item")
            font.underline: true
            pixelSize: 12
            color: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; onClicked: page.ctl.forgotSecurityItem() }
        }
    }
}
