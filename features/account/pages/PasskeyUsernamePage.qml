import QtQuick
import App
import App.features.account

// "/account/passkeyUsername": type or pick the user name to sign in with a passkey.
BasePage {
    id: page

    property string routeName
    readonly property var ctl: page.safeController

    objectName: "passkeyUsernamePage"
    controllerType: "PasskeyUsernameController"

    appBar: Component { CommonAppBar { leading: Component { NewBackButton {} } } }

    // The controller fills the field (newest saved name, a picked suggestion, the clear icon).
    onCtlChanged: if (page.ctl && name.text !== page.ctl.text) name.text = page.ctl.text
    Connections {
        target: page.ctl
        ignoreUnknownSignals: true
        function onTextReplaced(text) {
            if (name.text !== text)
                name.text = text
            name.field.inputItem.cursorPosition = text.length
        }
    }
    Connections {
        target: name.field
        function onHasFocusChanged() { if (page.ctl) page.ctl.setFocused(name.field.hasFocus) }
    }

    Column {
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 12
        StyledText {
            objectName: "passkeyUsernameTitle"
            text: Lt.text("passkey_login")
            weight: "bold"
            pixelSize: ScreenUtil.sp(24)
            color: AppTheme.colors.white78
        }
        StyledText {
            text: Lt.text("email_address_or_mobile_number")
            weight: "medium"
            color: AppTheme.colors.white78
        }
        InputField {
            id: name
            objectName: "passkeyUserName"
            hintText: Lt.text("email_address_or_mobile_number") + " (" + Lt.text("exclude_country_code") + ")"
            maxLength: 50
            keyboardType: "emailAddress"
            // Only what a password may hold; a paste with anything else is refused whole.
            inputFormatters: [{ formatText: (old, t) => !page.ctl || page.ctl.isAllowedText(t) ? t : old }]
            errorText: page.ctl ? page.ctl.errorText : ""
            onChanged: (text) => { if (page.ctl) page.ctl.setText(text) }
            suffixIcon: Component {
                ExImage {
                    objectName: "passkeyUserNameClear"
                    visible: page.ctl ? page.ctl.hasText : false
                    name: "icon_close"
                    args: ({ "width": 16, "height": 16, "color": AppTheme.colors.textTertiary })
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: page.ctl.clearInput() }
                }
            }
        }
        Rectangle {
            objectName: "passkeySuggestions"
            visible: page.ctl ? page.ctl.suggestionsOpen : false
            width: parent.width
            height: visible ? list.height + 8 : 0
            radius: 8
            color: AppTheme.colors.cardBg1
            ListView {
                id: list
                y: 4
                width: parent.width
                height: contentHeight
                interactive: false
                model: page.ctl ? page.ctl.suggestions : []
                delegate: Item {
                    required property string modelData
                    objectName: "passkeyNameRow"
                    width: list.width
                    height: 36
                    StyledText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData; color: AppTheme.colors.white78 }
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.selectUsername(parent.modelData) }
                }
            }
        }
        Item { width: 1; height: 16 }
        AuthButton {
            objectName: "passkeyUserNameNext"
            text: Lt.text("next")
            active: page.ctl ? page.ctl.nextEnabled : false
            onPressed: page.ctl.next()
        }
    }
}
