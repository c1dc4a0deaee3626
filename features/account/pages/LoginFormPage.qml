import QtQuick
import App
import App.features.account

// The sign-in form ("/login"; "/login/b" with LoginControllerB): e-mail or phone with completions
// and account history, the password, "Next step", and the provider and passkey buttons.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "loginFormPage"
    controllerType: "LoginController"

    appBar: Component {
        CommonAppBar {
            backCallback: function() { if (page.ctl) page.ctl.handleBack() }
            leading: Component {
                NewBackButton { tapCallback: function() { if (page.ctl) page.ctl.handleBack() } }
            }
            action: Component {
                StyledText {
                    objectName: "loginRegisterNow"
                    visible: page.ctl && !page.ctl.isFromThirdLogin && !(page.ctl.variantB && page.ctl.isFromPasskey)
                    text: Lt.text("tips_register_now")
                    weight: "medium"
                    color: AppTheme.colors.themeNormal
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.handleRegister() }
                }
            }
        }
    }

    Component.onCompleted: {
        if (!page.ctl)
            return
        page.ctl.setArguments(page.routeArguments || {})
        // After the first frame, as the page is in place.
        Qt.callLater(function() { if (page.ctl) page.ctl.prefillFromHistory(account.text) })
    }

    // The completions and the history go 200 ms after the account field loses the focus (a tap on
    // a row still lands first).
    ClockTimer {
        id: hideLists
        interval: 200
        onTriggered: if (page.ctl) page.ctl.hideSuggestions()
    }
    Connections {
        target: account.field
        function onHasFocusChanged() {
            if (page.ctl)
                page.ctl.updateClearIcon(account.text, account.field.hasFocus)
            if (!account.field.hasFocus)
                hideLists.restart()
        }
    }
    Connections {
        target: account
        function onTextChanged() { if (page.ctl) page.ctl.updateClearIcon(account.text, account.field.hasFocus) }
    }

    Connections {
        target: page.ctl
        ignoreUnknownSignals: true
        function onAccountTextRequested(text) { account.text = text }
        function onAccountFocusRequested() { account.field.inputItem.forceActiveFocus() }
    }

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

            StyledText {
                objectName: "loginTitle"
                text: Lt.text("login")
                weight: "bold"
                pixelSize: 24
                color: AppTheme.colors.white78
            }
            Item { width: 1; height: 16 }
            StyledText {
                text: Lt.text("email_address_or_mobile_number")
                weight: "medium"
                color: AppTheme.colors.white78
            }

            Row {
                width: parent.width
                spacing: 12

                Rectangle {
                    id: countryChip
                    objectName: "loginCountryPicker"
                    visible: page.ctl && page.ctl.showCountryPicker
                    width: 105
                    height: 48
                    radius: 8
                    color: AppTheme.colors.cardBg1
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        CountryFlag {
                            size: 20
                            anchors.verticalCenter: parent.verticalCenter
                            url: page.ctl && page.ctl.selectedCountry.flag ? page.ctl.selectedCountry.flag : ""
                        }
                        StyledText {
                            objectName: "loginCountryCode"
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.ctl && page.ctl.selectedCountry.code ? "+" + page.ctl.selectedCountry.code : ""
                            weight: "medium"
                            color: AppTheme.colors.white78
                        }
                        SafeSvgAsset {
                            objectName: "loginCountryArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            path: "assets/ravu_images/common/icon-arrow-down.svg"
                            colorFilter: AppTheme.colors.textTertiary
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.handleSelectCountry() }
                }

                InputField {
                    id: account
                    objectName: "loginAccount"
                    width: parent.width - (countryChip.visible ? countryChip.width + 12 : 0)
                    hintText: page.ctl && page.ctl.showCountryPicker ? Lt.text("ravu_mobile_hint")
                              : Lt.text("email_address_or_mobile_number") + " (" + Lt.text("exclude_country_code") + ")"
                    maxLength: page.ctl && page.ctl.showCountryPicker ? 15 : 50
                    field.readOnly: page.ctl ? page.ctl.isFromThirdLogin : false
                    textColor: page.ctl && page.ctl.isFromThirdLogin ? AppTheme.colors.textSecondary : AppTheme.colors.white78
                    errorText: page.ctl ? page.ctl.accountError : ""
                    field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
                    textInputAction: "next"
                    onChanged: (text) => {
                        page.ctl.updateInputType(text)
                        page.ctl.checkIsValid(text, password.text)
                    }
                    suffixIcon: Component {
                        ExImage {
                            objectName: "loginAccountClear"
                            visible: page.ctl && page.ctl.showClearIcon && !page.ctl.isFromThirdLogin
                            name: "icon_close"
                            args: ({ "width": 16, "height": 16, "color": AppTheme.colors.textTertiary })
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -8
                                onClicked: {
                                    account.text = ""
                                    page.ctl.updateInputType("")
                                    page.ctl.updateClearIcon("", account.field.hasFocus)
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "loginEmailSuggestions"
                visible: page.ctl && page.ctl.showEmailSuggestions && page.ctl.emailSuggestions.length > 0
                width: parent.width
                height: visible ? suggestionList.height + 8 : 0
                radius: 8
                color: AppTheme.colors.cardBg1
                ListView {
                    id: suggestionList
                    y: 4
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    model: page.ctl ? page.ctl.emailSuggestions : []
                    delegate: Item {
                        required property string modelData
                        objectName: "loginSuggestion"
                        width: suggestionList.width
                        height: 36
                        StyledText {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.modelData
                            color: AppTheme.colors.white78
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                account.text = parent.modelData
                                page.ctl.hideSuggestions()
                                page.ctl.checkIsValid(account.text, password.text)
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "loginHistory"
                visible: page.ctl && page.ctl.showHistory && page.ctl.historyList.length > 0
                width: parent.width
                height: visible ? historyList.height + 8 : 0
                radius: 8
                color: AppTheme.colors.cardBg1
                ListView {
                    id: historyList
                    y: 4
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    model: page.ctl ? page.ctl.historyList : []
                    delegate: Item {
                        required property var modelData
                        required property int index
                        objectName: "loginHistoryRow"
                        width: historyList.width
                        height: 36
                        Row {
                            x: 16
                            width: parent.width - 32
                            anchors.verticalCenter: parent.verticalCenter
                            StyledText {
                                id: historyCode
                                objectName: "loginHistoryCode"
                                visible: parent.parent.modelData.type === "phone" && parent.parent.modelData.countryCode.length > 0
                                text: "+" + parent.parent.modelData.countryCode + " "
                                color: AppTheme.colors.textSecondary
                            }
                            StyledText {
                                objectName: "loginHistoryAccount"
                                width: parent.width - (historyCode.visible ? historyCode.implicitWidth : 0)
                                text: parent.parent.modelData.account
                                maximumLineCount: 1
                                elide: Text.ElideRight
                                color: AppTheme.colors.white78
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: account.text = page.ctl.selectPhoneHistory(parent.index, password.text)
                        }
                    }
                }
            }

            Item { width: 1; height: 8 }
            PasswordInputBox {
                id: password
                objectName: "loginPassword"
                hintText: Lt.text("placeholder_input_password")
                validator: function(text) {
                    if (text.length === 0)
                        return Lt.text("placeholder_input_password")
                    return AccountRules.isValidPassword(text) ? "" : Lt.text("error_message_password_format")
                }
                onChanged: (text) => page.ctl.checkIsValid(account.text, text)
            }

            Item {
                width: parent.width
                height: 28
                StyledText {
                    objectName: "loginForgotPassword"
                    anchors.left: page.ctl && page.ctl.variantB ? undefined : parent.left
                    anchors.right: page.ctl && page.ctl.variantB ? parent.right : undefined
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("ravu_forgot_password")
                    font.underline: true
                    color: AppTheme.colors.textSecondary
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.handleForgotPassword() }
                }
            }

            // With the column's spacing on both sides: 40 above the button.
            Item { width: 1; height: 24 }
            AuthButton {
                objectName: "loginNext"
                text: Lt.text("next")
                active: page.ctl ? page.ctl.isNextEnabled : false
                onPressed: {
                    password.touched = true
                    page.ctl.submit(account.text, password.text, AccountRules.isValidPassword(password.text))
                }
            }

            Column {
                objectName: "loginProviders"
                visible: page.ctl && !page.ctl.isFromThirdLogin && !(page.ctl.variantB && page.ctl.isFromPasskey)
                width: parent.width
                spacing: 12
                topPadding: 16

                Row {
                    width: parent.width
                    spacing: 12
                    Rectangle { width: (parent.width - orText.width - 24) / 2; height: 1; anchors.verticalCenter: parent.verticalCenter; color: AppTheme.colors.textTertiary }
                    StyledText { id: orText; text: Lt.text("or"); color: AppTheme.colors.textSecondary }
                    Rectangle { width: (parent.width - orText.width - 24) / 2; height: 1; anchors.verticalCenter: parent.verticalCenter; color: AppTheme.colors.textTertiary }
                }
                Repeater {
                    model: [
                        { "name": "loginGoogle", "key": "continue_with_google", "icon": "assets/images/account/ic_google_login.svg", "show": true },
                        { "name": "loginApple", "key": "continue_with_apple", "icon": "assets/images/account/ic_apple_login.svg", "show": page.ctl ? page.ctl.showAppleButton : true },
                        { "name": "loginPasskey", "key": "continue_with_passkey", "icon": "assets/images/account/ic_passkey_login.svg", "show": true }
                    ]
                    delegate: Rectangle {
                        required property var modelData
                        objectName: modelData.name
                        visible: modelData.show
                        width: form.width
                        height: 48
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.textTertiary
                        ThemedImage {
                            x: (56 - width) / 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            source: parent.modelData.icon
                            tint: AppTheme.colors.textPrimary
                        }
                        StyledText {
                            anchors.centerIn: parent
                            text: Lt.text(parent.modelData.key)
                            weight: "medium"
                            color: AppTheme.colors.textPrimary
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (parent.modelData.name === "loginGoogle")
                                    page.ctl._handleGoogleSignIn()
                                else if (parent.modelData.name === "loginApple")
                                    page.ctl._handleAppleSignIn()
                                else
                                    page.ctl.handlePasskeyLogin()
                            }
                        }
                    }
                }
            }
        }
    }
}
