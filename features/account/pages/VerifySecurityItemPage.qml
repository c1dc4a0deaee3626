import QtQuick
import App
import App.features.account

// "/security/verifySecurityItem": the e-mail and SMS codes that prove the account is the user's
// before an authenticator reset; their result id opens the reset questionnaire.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: state.controller

    objectName: "verifySecurityItemPage"
    // The state finds the sign-in's verification controller or registers one for this route; a
    // sign-in screen below keeps its own when this page closes.

    appBar: Component {
        CommonAppBar {
            toolbarHeight: 52
            leading: Component { NewBackButton {} }
            titleWidget: Component {
                Column {
                    StyledText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Lt.text("verify_security_item_title")
                        weight: "semiBold"
                        pixelSize: ScreenUtil.sp(16)
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Lt.text("verify_security_item_subtitle_unbind_google_authenticator")
                        pixelSize: ScreenUtil.sp(10)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
        }
    }

    VerifySecurityItemState { id: state }

    Component.onCompleted: state.start(page.routeArguments || {})
    Component.onDestruction: state.release()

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
            spacing: 24
            SecurityCodeInput {
                id: emailCode
                objectName: "emailCode"
                width: parent.width
                titleWeight: "regular"
                titleColor: AppTheme.colors.textPrimary
                actionWeight: "regular"
                fieldStyle: AppTheme.style("regular16textPrimary")
                fieldHintStyle: AppTheme.style("regular16textSecondary")
                inputAction: "next"
                visible: page.ctl ? page.ctl.isBindEmail : false
                title: (page.ctl ? page.ctl.email : "") + Lt.text("ravu_email_verification_code")
                hintKey: "placeholder_input_email_verification_code"
                actionText: page.ctl && page.ctl.emailCounting ? page.ctl.emailCountdownSeconds + "s" : Lt.text("send_verification_code")
                actionActive: true
                validator: function(t) { return state.codeError(t, "placeholder_input_email_verification_code") }
                onTextChanged: state.emailCode = emailCode.text
                onActionTapped: state.sendCode(false)
            }
            SecurityCodeInput {
                id: mobileCode
                objectName: "mobileCode"
                width: parent.width
                titleWeight: "regular"
                titleColor: AppTheme.colors.textPrimary
                actionWeight: "regular"
                fieldStyle: AppTheme.style("regular16textPrimary")
                fieldHintStyle: AppTheme.style("regular16textSecondary")
                inputAction: "next"
                visible: page.ctl ? page.ctl.isBindMobile : false
                title: (page.ctl ? page.ctl.mobile : "") + Lt.text("mobile_vericode")
                hintKey: "placeholder_input_mobile_verification_code"
                actionText: page.ctl && page.ctl.mobileCounting ? page.ctl.mobileCountdownSeconds + "s" : Lt.text("send_verification_code")
                actionActive: true
                validator: function(t) { return state.codeError(t, "placeholder_input_mobile_verification_code") }
                onTextChanged: state.mobileCode = mobileCode.text
                onActionTapped: state.sendCode(true)
            }
        }
    }

    Column {
        id: bottomArea
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 24
        Rectangle {
            objectName: "verifyAlert"
            width: parent.width
            height: alertText.implicitHeight + 24
            radius: 8
            color: AppTheme.colors.bg2
            StyledText {
                id: alertText
                x: 12
                y: 12
                width: parent.width - 24
                wrapMode: Text.Wrap
                text: Lt.text("verify_security_item_alert_text")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textPrimary
            }
        }
        AuthButton {
            objectName: "verifyNext"
            width: parent.width
            text: Lt.text("next")
            active: state.nextEnabled
            onPressed: {
                emailCode.touched = emailCode.visible
                mobileCode.touched = mobileCode.visible
                state.next()
            }
        }
    }
}
