import QtQuick
import App
import App.features.account

// Password reset, last step ("/reset/confirm"): the new password twice.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "resetPasswordConfirmPage"
    controllerType: "ResetPasswordConfirmController"

    appBar: Component { CommonAppBar {} }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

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
            spacing: 8
            StyledText { text: Lt.text("enter_new_password"); weight: "bold"; pixelSize: ScreenUtil.sp(24); color: AppTheme.colors.white78 }
            Item { width: 1; height: 16 }
            StyledText { text: Lt.text("new_login_password"); weight: "medium"; color: AppTheme.colors.white78 }
            PasswordInputBox {
                id: password
                objectName: "resetNewPassword"
                hintText: Lt.text("placeholder_input_new_password")
                errorText: page.ctl && password.touched ? page.ctl.passwordError : ""
                onChanged: (text) => page.ctl.validate(text, confirm.text)
            }
            Item { width: 1; height: 8 }
            StyledText { text: Lt.text("confirm_new_login_password"); weight: "medium"; color: AppTheme.colors.white78 }
            PasswordInputBox {
                id: confirm
                objectName: "resetConfirmPassword"
                hintText: Lt.text("placeholder_input_confirm_password")
                errorText: page.ctl && (confirm.touched || password.touched) ? page.ctl.confirmError : ""
                onChanged: (text) => page.ctl.validate(password.text, text)
            }
            Item { width: 1; height: 24 }
            AuthButton {
                objectName: "resetSubmit"
                text: Lt.text("submit")
                active: page.ctl ? page.ctl.isEnable : false
                onPressed: {
                    password.touched = true
                    confirm.touched = true
                    page.ctl.submit(password.text, confirm.text)
                }
            }
        }
    }
}
