import QtQuick
import App
import App.features.account

// "/security/mobileBind": bind a mobile number, or replace the bound one ("mobileFaBizType").
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "securityMobileBindPage"
    controllerType: "SecurityMobileBindController"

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
                visible: page.ctl ? page.ctl.mobileLockEnabled : false
                width: parent.width
                height: mobileTip.height + 8
                RavuTipsMessage {
                    id: mobileTip
                    objectName: "mobileLockNotice"
                    width: parent.width
                    level: RavuTipsMessage.Warn
                    message: Lt.message("withdraw_security_lock_phone_changed", [page.ctl ? page.ctl.mobileLockHours : 24])
                }
            }

            StyledText { pixelSize: 14; text: Lt.text("ravu_mobile_number"); weight: "medium"; color: AppTheme.colors.white78 }
            MobileInputBox {
                id: newMobile
                objectName: "newMobile"
                width: parent.width
                country: page.ctl ? page.ctl.selectCountry : ({})
                validator: function(t) { return page.ctl ? page.ctl.mobileError(t) : "" }
                onTapCountry: page.ctl._handleSelectCountry()
            }
            SecurityCodeInput {
                id: newMobileCode
                objectName: "newMobileCode"
                width: parent.width
                title: Lt.text("ravu_mobile_verification_code")
                hintKey: "ravu_verification_code"
                actionText: page.ctl ? page.ctl.newMobileLabel : ""
                actionActive: page.ctl ? !page.ctl.newMobileCounting : false
                activeColor: AppTheme.colors.paletteTeal
                idleColor: AppTheme.colors.textTertiary
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "ravu_verification_code") : "" }
                onActionTapped: page.ctl._handleSendCode(false, true, newMobile.text)
            }
            Item { width: 1; height: 8 }

            SecurityCodeInput {
                id: emailCode
                objectName: "emailCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindEmail : false
                title: (page.ctl ? page.ctl.email : "") + " " + Lt.text("ravu_email_verification_code")
                hintKey: "ravu_verification_code"
                actionText: page.ctl ? page.ctl.emailTapLabel : ""
                actionActive: page.ctl ? !page.ctl.emailCounting : false
                activeColor: AppTheme.colors.paletteTeal
                idleColor: AppTheme.colors.textTertiary
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "ravu_verification_code") : "" }
                onActionTapped: page.ctl._handleSendCode(false, false, "")
            }
            StyledText {
                objectName: "emailHelp"
                visible: page.ctl ? page.ctl.isBindEmail : false
                text: Lt.text("tips_dont_receive_email_verification_code")
                font.underline: true
                pixelSize: 12
                color: AppTheme.colors.textSecondary
                MouseArea { anchors.fill: parent; onClicked: DontReceiveCodeDialog.show() }
            }
            SecurityCodeInput {
                id: mobileCode
                objectName: "mobileCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindMobile : false
                title: (page.ctl ? page.ctl.mobile : "") + " " + Lt.text("mobile_vericode")
                hintKey: "placeholder_input_mobile_verification_code"
                actionText: page.ctl ? page.ctl.mobileTapLabel : ""
                actionActive: page.ctl ? !page.ctl.mobileCounting && !page.ctl.mobileResentEnabled : false
                activeColor: AppTheme.colors.paletteTeal
                idleColor: AppTheme.colors.textTertiary
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "placeholder_input_mobile_verification_code") : "" }
                onActionTapped: page.ctl._handleSendCode(true, false, "")
            }
            SecurityCodeInput {
                id: googleCode
                objectName: "googleCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindGoogle : false
                title: Lt.text("ravu_google_authenticator")
                hintKey: "security_google_authentication"
                actionText: Lt.text("paste")
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "security_google_authentication") : "" }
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
            objectName: "mobileBindSubmit"
            text: Lt.text("submit")
            onPressed: {
                newMobile.children[1].touched = true
                newMobileCode.touched = true
                emailCode.touched = page.ctl.isBindEmail
                mobileCode.touched = page.ctl.isBindMobile
                googleCode.touched = page.ctl.isBindGoogle
                page.ctl._handleSubmit(newMobile.text, newMobileCode.text, emailCode.text, googleCode.text, mobileCode.text)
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
