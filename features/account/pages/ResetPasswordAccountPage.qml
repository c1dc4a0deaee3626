import QtQuick
import App
import App.features.account

// Password reset, first step ("/reset/password"): the account name.
BasePage {
    id: page

    property string routeName
    readonly property var ctl: page.safeController

    objectName: "resetPasswordAccountPage"
    controllerType: "ResetPasswordController"

    appBar: Component { CommonAppBar {} }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 12
            StyledText { text: Lt.text("reset_login_password"); weight: "bold"; pixelSize: ScreenUtil.sp(24); color: AppTheme.colors.white78 }
            StyledText {
                objectName: "resetNotice"
                width: parent.width
                wrapMode: Text.Wrap
                text: "*" + Lt.text("tips_title_reset_password")
                pixelSize: 14
                color: "#808080"
            }
            StyledText { text: Lt.text("email_address_or_mobile_number"); weight: "medium"; color: AppTheme.colors.white78 }
            InputField {
                id: account
                objectName: "resetAccount"
                hintText: Lt.text("email_address_or_mobile_number") + " (" + Lt.text("exclude_country_code") + ")"
                maxLength: 50
                keyboardType: "emailAddress"
                textInputAction: "done"
                errorText: page.ctl ? page.ctl.errorText : ""
                onChanged: (text) => page.ctl.onTextChanged(text)
            }
            Item { width: 1; height: 16 }
            AuthButton {
                objectName: "resetNext"
                text: Lt.text("next")
                active: page.ctl ? page.ctl.isEnable : false
                onPressed: page.ctl.next(account.text)
            }
        }
    }
}
