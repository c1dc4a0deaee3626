import QtQuick
import App
import App.features.account

// Two-step verification after the password ("/login/verification"); with
// ResetPasswordVerificationController it is the reset's verification step ("/reset/verification").
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    // The reset step words its labels and its empty authenticator field its own way.
    property string emailLabel: (page.ctl ? page.ctl.email : "") + " " + Lt.text("ravu_email_verification_code")
    property string mobileLabel: (page.ctl ? page.ctl.mobile : "") + " " + Lt.text("mobile_vericode")
    property string googleEmptyKey: "placeholder_input_google_verify"

    objectName: "loginVerificationPage"
    controllerType: "LoginVerificationController"

    appBar: Component {
        CommonAppBar {
            leading: Component { NewBackButton { tapCallback: function() { page.ctl.back() } } }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

    function validate() { page.ctl.validateAllFields(emailCode.text, mobileCode.text, googleCode.text) }

    Connections {
        target: page.ctl
        ignoreUnknownSignals: true
        function onGoogleCodeRequested(text) { googleCode.text = text; page.validate() }
    }

    component SendLabel: Item {
        id: sendLabel
        property bool counting: false
        property alias text: sendText.text
        signal tapped()
        implicitWidth: sendText.implicitWidth
        implicitHeight: 20
        StyledText {
            id: sendText
            objectName: sendLabel.objectName + "Text"
            anchors.verticalCenter: parent.verticalCenter
            weight: "medium"
            color: sendLabel.counting ? AppTheme.colors.themeNormal : AppTheme.colors.textPrimary
        }
        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sendLabel.tapped() }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bottomArea.height + 16 + ScreenUtil.bottomSafeInset
        contentHeight: form.implicitHeight + 24
        clip: true

        Column {
            id: form
            x: 16
            width: parent.width - 32
            spacing: 8

            StyledText {
                objectName: "verificationTitle"
                text: Lt.text("security_verification")
                weight: "bold"
                pixelSize: ScreenUtil.sp(24)
                color: AppTheme.colors.white78
            }
            // With the column's spacing on both sides: 32 below the title.
            Item { width: 1; height: 16 }

            Column {
                objectName: "emailBlock"
                visible: page.ctl && page.ctl.isBindEmail
                width: parent.width
                spacing: 8
                StyledText {
                    objectName: "emailLabel"
                    // A long address or phone wording wraps inside the margins.
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: page.emailLabel
                    weight: "medium"
                    color: AppTheme.colors.white78
                }
                InputField {
                    id: emailCode
                    objectName: "emailCode"
                    hintText: Lt.text("placeholder_input_email_verification_code")
                    maxLength: 6
                    keyboardType: "number"
                    textInputAction: "next"
                    validator: function(text) { return page.ctl ? page.ctl.codeError(text, "placeholder_input_email_verification_code") : "" }
                    onChanged: page.validate()
                    suffixIcon: Component {
                        SendLabel {
                            objectName: "emailSend"
                            counting: page.ctl ? page.ctl.emailCounting : false
                            text: page.ctl ? page.ctl.emailSendLabel : ""
                            onTapped: page.ctl.sendCodeAgain(false)
                        }
                    }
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

            Column {
                objectName: "mobileBlock"
                visible: page.ctl && page.ctl.isBindMobile
                width: parent.width
                spacing: 8
                topPadding: 8
                StyledText {
                    objectName: "mobileLabel"
                    // A long address or phone wording wraps inside the margins.
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: page.mobileLabel
                    weight: "medium"
                    color: AppTheme.colors.white78
                }
                InputField {
                    id: mobileCode
                    objectName: "mobileCode"
                    hintText: Lt.text("placeholder_input_mobile_verification_code")
                    maxLength: 6
                    keyboardType: "number"
                    textInputAction: "next"
                    validator: function(text) { return page.ctl ? page.ctl.codeError(text, "placeholder_input_mobile_verification_code") : "" }
                    onChanged: page.validate()
                    suffixIcon: Component {
                        SendLabel {
                            objectName: "mobileSend"
                            counting: page.ctl ? page.ctl.mobileCounting || page.ctl.mobileResentEnabled : false
                            text: page.ctl ? page.ctl.mobileSendLabel : ""
                            onTapped: page.ctl.sendCodeAgain(true)
                        }
                    }
                }
            }

            Column {
                objectName: "googleBlock"
                visible: page.ctl && page.ctl.isBindGoogle
                width: parent.width
                spacing: 8
                topPadding: 8
                StyledText {
                    text: Lt.text("ravu_google_authenticator")
                    weight: "medium"
                    color: AppTheme.colors.white78
                }
                InputField {
                    id: googleCode
                    objectName: "googleCode"
                    hintText: Lt.text("placeholder_input_google_verify")
                    maxLength: 6
                    keyboardType: "number"
                    textInputAction: "done"
                    validator: function(text) { return page.ctl ? page.ctl.codeError(text, page.googleEmptyKey) : "" }
                    onChanged: page.validate()
                    suffixIcon: Component {
                        SendLabel {
                            objectName: "googlePaste"
                            text: Lt.text("paste")
                            onTapped: page.ctl.paste(emailCode.text, mobileCode.text)
                        }
                    }
                }
            }
        }
    }

    Column {
        id: bottomArea
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        spacing: 12
        AuthButton {
            objectName: "verificationSubmit"
            text: Lt.text("submit")
            active: page.ctl ? page.ctl.isEnable : false
            onPressed: {
                emailCode.touched = true
                mobileCode.touched = true
                googleCode.touched = true
                page.ctl.submit(emailCode.text, mobileCode.text, googleCode.text)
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
