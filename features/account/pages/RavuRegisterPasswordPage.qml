import QtQuick
import App
import App.features.account

// The last sign-up step ("/register/password"): the password twice, its rules, then the account.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "registerPasswordPage"
    controllerType: "RavuRegisterPasswordController"

    appBar: Component {
        CommonAppBar { leading: Component { NewBackButton { tapCallback: function() { page.ctl.back() } } } }
    }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 40
        clip: true
        Column {
            id: form
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 8

            StyledText { text: Lt.text("ravu_create_password"); weight: "bold"; pixelSize: ScreenUtil.sp(24); color: AppTheme.colors.white78 }
            StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("register_password_rule"); pixelSize: 14; color: "#808080" }
            Item { width: 1; height: 8 }
            StyledText { text: Lt.text("password"); weight: "medium"; color: AppTheme.colors.white78 }
            PasswordInputBox {
                id: password
                objectName: "registerPassword"
                hintText: Lt.text("placeholder_input_password")
                onChanged: (text) => page.ctl.onTextsChanged(text, confirm.text, false)
            }
            // Shown while a rule still fails; a password meeting all four needs no list.
            PasswordRuleList {
                objectName: "registerPasswordRules"
                width: parent.width
                visible: page.ctl ? !page.ctl.isPasswordValid : true
                strength: page.ctl ? page.ctl.passwordStrength : ({})
            }
            Item { width: 1; height: 8 }
            StyledText { text: Lt.text("confirm_password"); weight: "medium"; color: AppTheme.colors.white78 }
            PasswordInputBox {
                id: confirm
                objectName: "registerConfirm"
                hintText: Lt.text("confirm_password_placeholder")
                errorText: page.ctl ? page.ctl.confirmError : ""
                onChanged: (text) => page.ctl.onTextsChanged(password.text, text, true)
            }
            Item { width: 1; height: 24 }
            AuthButton {
                objectName: "registerPasswordNext"
                text: Lt.text("next")
                active: page.ctl ? page.ctl.isPasswordValid && page.ctl.passwordsMatch : false
                onPressed: page.ctl.submit(password.text)
            }
            StyledText {
                objectName: "registerServerError"
                width: parent.width
                wrapMode: Text.Wrap
                visible: text.length > 0
                text: page.ctl ? page.ctl.serverError : ""
                color: AppTheme.colors.red3
            }
        }
    }
}
