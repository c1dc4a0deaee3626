import QtQuick
import App
import App.features.account

// The shared two-factor page of a signed-in user's sensitive action. The action's controller
// (derived from SecurityVerificationController) names the business type and code kind and performs
// the action; set controllerType to it.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    // The route table's settings for this verification, kept with the route.
    property var verificationSettings: []
    property real primaryButtonBorderRadius: ScreenUtil.w(30)
    readonly property var ctl: page.safeController

    objectName: "securityVerificationPage"
    controllerType: "SecurityVerificationController"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("security_verification")
            leading: Component { NewBackButton {} }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.startPage(page.routeArguments || {})
    Component.onDestruction: if (page.ctl) page.ctl.resetCountdown()

    Connections {
        target: page.ctl
        ignoreUnknownSignals: true
        function onGoogleCodeRequested(text) { googleCode.text = text; googleCode.touched = true }
    }

    readonly property bool showGoogle: page.ctl ? (page.ctl.isBindGoogle || page.ctl.alwaysShowGoogle) : false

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
            spacing: 16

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
                    actionText: page.ctl ? page.ctl.emailSendLabel : ""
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
            }

            SecurityCodeInput {
                id: mobileCode
                objectName: "mobileCode"
                width: parent.width
                visible: page.ctl ? page.ctl.isBindMobile : false
                title: (page.ctl ? page.ctl.mobile : "") + " " + Lt.text("mobile_vericode")
                hintKey: "placeholder_input_mobile_verification_code"
                actionText: page.ctl ? page.ctl.mobileSendLabel : ""
                actionActive: page.ctl ? page.ctl.mobileCounting : false
                validator: function(t) { return page.ctl ? page.ctl.codeError(t, "placeholder_input_mobile_verification_code") : "" }
                onActionTapped: page.ctl.sendCode(true)
            }

            SecurityCodeInput {
                id: googleCode
                objectName: "googleCode"
                width: parent.width
                visible: page.showGoogle
                title: Lt.text("ravu_google_authenticator")
                hintKey: "placeholder_input_google_verify"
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
            objectName: "securitySubmit"
            radius: page.primaryButtonBorderRadius
            text: page.ctl ? page.ctl.primaryButtonText : Lt.text("submit")
            onPressed: {
                emailCode.touched = page.ctl.isBindEmail
                mobileCode.touched = page.ctl.isBindMobile
                googleCode.touched = page.showGoogle
                page.ctl.submit(emailCode.text, mobileCode.text, googleCode.text)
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
