import QtQuick
import App
import App.features.account

// The sign-up code step ("/register/verification").
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    property bool codeComplete: false

    objectName: "registerVerificationPage"
    controllerType: "RegisterVerificationController"

    appBar: Component {
        CommonAppBar { leading: Component { NewBackButton { tapCallback: function() { page.ctl.back() } } } }
    }

    Component.onCompleted: {
        if (!page.ctl)
            return
        page.ctl.setArguments(page.routeArguments || {})
        // After the first frame, as the page is in place.
        Qt.callLater(page.ctl.showSentDialog)
    }

    Column {
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 16

        StyledText {
            objectName: "registerVerificationTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: page.ctl && page.ctl.registerType === "email" ? Lt.text("title_email_verify") : Lt.text("title_sms_verify")
            weight: "bold"
            pixelSize: ScreenUtil.sp(24)
            color: AppTheme.colors.white78
        }
        StyledText {
            objectName: "registerVerificationTo"
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("register_verify_send_to") + " " + (page.ctl ? page.ctl.userInfo : "")
            pixelSize: 14
            color: "#808080"
        }
        PinCode {
            id: pin
            objectName: "registerPin"
            width: parent.width
            onChanged: (text) => page.codeComplete = text.length >= 6
        }
        AuthButton {
            objectName: "registerVerificationNext"
            text: Lt.text("next")
            active: page.codeComplete
            onPressed: page.ctl.verify(pin.text)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            StyledText { objectName: "registerNoCode"; text: Lt.text("tips_no_receive_verification"); pixelSize: 16; color: "#808080" }
            StyledText {
                objectName: "registerResend"
                text: page.ctl && page.ctl.canResend ? Lt.text("resend") : Lt.text("resend") + "(" + (page.ctl ? page.ctl.countdown : 60) + "s)"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.themeNormal
                MouseArea { anchors.fill: parent; onClicked: page.ctl.resend() }
            }
        }
    }
}
