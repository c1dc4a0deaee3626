import QtQuick
import App

// "/account/passkeyUsername": type or pick the user name to sign in with a passkey.
BasePage {
    id: page

    property string routeName
    readonly property var ctl: page.safeController

    objectName: "passkeyUsernamePage"
    controllerType: "PasskeyUsernameController"

    appBar: Component { CommonAppBar {} }

    Column {
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 12
        StyledText { text: Lt.text("continue_with_passkey"); weight: "bold"; pixelSize: ScreenUtil.sp(24); color: AppTheme.colors.white78 }
        InputField {
            id: name
            objectName: "passkeyUserName"
            hintText: Lt.text("email_address_or_mobile_number")
            maxLength: 50
        }
        Repeater {
            model: page.ctl ? page.ctl.names : []
            delegate: StyledText {
                required property string modelData
                objectName: "passkeyNameRow"
                text: modelData
                color: AppTheme.colors.textSecondary
                MouseArea { anchors.fill: parent; onClicked: name.text = parent.modelData }
            }
        }
        Item { width: 1; height: 16 }
        AuthButton {
            objectName: "passkeyUserNameNext"
            text: Lt.text("next")
            active: name.text.length > 0
            onPressed: page.ctl.submit(name.text)
        }
    }
}
