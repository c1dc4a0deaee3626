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
        sentDialog.visible = true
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
            spacing: 4
            StyledText { text: Lt.text("tips_no_receive_verification"); pixelSize: ScreenUtil.sp(16); color: "#808080" }
            StyledText {
                objectName: "registerResend"
                text: page.ctl && page.ctl.canResend ? Lt.text("resend") : Lt.text("resend") + "(" + (page.ctl ? page.ctl.countdown : 60) + "s)"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.themeNormal
                MouseArea { anchors.fill: parent; onClicked: page.ctl.resend() }
            }
        }
    }

    Rectangle {
        id: sentDialog
        objectName: "registerSentDialog"
        visible: false
        // Over the whole page, top bar included.
        parent: page.scaffold
        anchors.fill: parent
        color: "#80000000"
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.85
            height: sentColumn.implicitHeight + 40
            radius: 12
            color: AppTheme.colors.pageSecondary
            Column {
                id: sentColumn
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 16
                StyledText { text: Lt.text("warm_tips"); weight: "bold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                StyledText {
                    objectName: "registerSentTips"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: page.ctl ? page.ctl.toastTips : ""
                    color: AppTheme.colors.textSecondary
                }
                AuthButton { objectName: "registerSentOk"; text: Lt.text("i_see"); onPressed: sentDialog.visible = false }
            }
        }
    }
}
