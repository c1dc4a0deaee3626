import QtQuick
import App
import App.features.account

// The sign-up form ("/register/form"; "/register/form/b" with RegisterControllerB).
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "registerFormPage"
    controllerType: "RegisterController"

    appBar: Component {
        CommonAppBar {
            leading: Component { NewBackButton { tapCallback: function() { page.ctl.back() } } }
            action: Component {
                StyledText {
                    objectName: "registerLogin"
                    visible: page.ctl && !page.ctl.isFromThirdLogin && !page.ctl.isFromPasskey
                    text: Lt.text("login")
                    weight: "medium"
                    pixelSize: 14
                    color: "#FF00B7D4"
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.toLogin() }
                }
            }
        }
    }

    Component.onCompleted: if (page.ctl) page.ctl.setArguments(page.routeArguments || {})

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
                page.ctl.updateShowClear(account.text, account.field.hasFocus)
            if (!account.field.hasFocus)
                hideLists.restart()
        }
    }
    Connections {
        target: account
        function onTextChanged() { if (page.ctl) page.ctl.updateShowClear(account.text, account.field.hasFocus) }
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

            WelcomeTitle {}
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
                    id: chip
                    objectName: "registerCountryPicker"
                    visible: page.ctl && page.ctl.isPhoneMode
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
                            objectName: "registerCountryCode"
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.ctl && page.ctl.selectedCountry.code ? "+" + page.ctl.selectedCountry.code : ""
                            weight: "medium"
                            color: AppTheme.colors.white78
                        }
                        SafeSvgAsset {
                            objectName: "registerCountryArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            path: "assets/ravu_images/common/icon-arrow-down.svg"
                            colorFilter: AppTheme.colors.textTertiary
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.selectCountry() }
                }
                InputField {
                    id: account
                    objectName: "registerAccount"
                    width: parent.width - (chip.visible ? chip.width + 12 : 0)
                    hintText: Lt.text("email_address_or_mobile_number") + " (" + Lt.text("exclude_country_code") + ")"
                    maxLength: page.ctl && page.ctl.isPhoneMode ? 30 : 100
                    keyboardType: "emailAddress"
                    textInputAction: "next"
                    field.readOnly: page.ctl ? page.ctl.isFromThirdLogin : false
                    // A plain 14 on every screen width; grey while locked.
                    style: TextStyles.regular(page.ctl && page.ctl.isFromThirdLogin ? "#808080" : AppTheme.colors.white78, 14)
                    cursorColor: AppTheme.colors.paletteTeal
                    errorText: page.ctl ? page.ctl.accountError : ""
                    onChanged: (text) => {
                        page.ctl.clearAccountError()
                        page.ctl.updateInputType(text, text)
                    }
                    suffixIcon: Component {
                        ExImage {
                            objectName: "registerAccountClear"
                            visible: page.ctl ? page.ctl.showClear && !page.ctl.isFromThirdLogin && !page.ctl.isFromPasskey : false
                            width: 16
                            height: 16
                            name: "icon_close"
                            args: ({ "width": 16, "height": 16, "color": AppTheme.colors.textTertiary })
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: { account.text = ""; page.ctl.updateInputType("", ""); page.ctl.updateShowClear("", false) } }
                        }
                    }
                }
            }
            // The panel sits 4 below the row: it reaches 4 up into the column's spacing of 8.
            Item {
                visible: page.ctl && !page.ctl.isFromThirdLogin && page.ctl.showSuggestions && page.ctl.suggestions.length > 0
                width: parent.width
                height: visible ? suggestions.height - 4 : 0
                Rectangle {
                    id: suggestions
                    objectName: "registerSuggestions"
                    y: -4
                    width: parent.width
                    height: list.height + 8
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
                            objectName: "registerSuggestion"
                            width: list.width
                            height: 36
                            StyledText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData; color: AppTheme.colors.white78 }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: { account.text = parent.modelData; page.ctl.hideSuggestions(); page.ctl.checkIsValid(account.text) }
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: 8 }
            InputField {
                id: referral
                objectName: "registerReferral"
                hintText: Lt.text("regist_invite_code_hint")
                maxLength: 6
                keyboardType: "visiblePassword"
                textInputAction: "done"
                inputFormatters: [upperCase, { formatText: (old, t) => t.replace(/[^a-zA-Z0-9]/g, "") }]
                UpperCaseTextFormatter { id: upperCase }
            }
            UserArgument {
                objectName: "registerTerms"
                width: parent.width
                isChecked: page.ctl ? page.ctl.agreed : false
                errorText: page.ctl ? page.ctl.termsError : ""
                onChanged: (value) => page.ctl.setAgreed(value, account.text)
                onTapLink: (title, url) => page.ctl.openAgreement(title, url)
            }
            Item { width: 1; height: 16 }
            AuthButton {
                objectName: "registerCreate"
                text: Lt.text("create_account")
                active: page.ctl ? page.ctl.isValid : false
                onPressed: page.ctl.tapCreateAccount(account.text, referral.text)
            }
            Column {
                objectName: "registerProviders"
                visible: page.ctl && !page.ctl.isFromThirdLogin && !page.ctl.isFromPasskey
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
                        { "name": "registerGoogle", "key": "continue_with_google", "icon": "assets/images/account/ic_google_login.svg", "show": true },
                        { "name": "registerApple", "key": "continue_with_apple", "icon": "assets/images/account/ic_apple_login.svg", "show": page.ctl ? page.ctl.showAppleButton : true },
                        { "name": "registerPasskey", "key": "continue_with_passkey", "icon": "assets/images/account/ic_passkey_login.svg", "show": true }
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
                        StyledText { anchors.centerIn: parent; text: Lt.text(parent.modelData.key); weight: "medium"; color: AppTheme.colors.textPrimary }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (parent.modelData.name === "registerGoogle")
                                    page.ctl._handleGoogleSignIn()
                                else if (parent.modelData.name === "registerApple")
                                    page.ctl._handleAppleSignIn()
                                else
                                    page.ctl._handlePasskeyLogin()
                            }
                        }
                    }
                }
            }
        }
    }
}
