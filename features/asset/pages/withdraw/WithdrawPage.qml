import QtQuick
import App
import App.features.asset
import App.features.account

// "/withdraw_v1" and "/withdraw_v2": the withdrawal form. The inputs are the page's; every value
// the rules and the request use is the controller's.
BasePage {
    id: page
    objectName: v2 ? "withdrawPageV2" : "withdrawPage"
    property bool v2: false
    property string routeName
    property var routeArguments
    property QtObject ctl: null

    Component.onCompleted: ctl = WithdrawServices.form(page.v2, page.routeArguments)
    Component.onDestruction: if (ctl) WithdrawServices.releaseForm(ctl)

    Connections {
        target: page.ctl
        function onInputFilled(field, text) {
            var input = field === "address" ? addressField : field === "memo" ? memoField
                      : field === "uid" ? uidField : field === "email" ? emailField
                      : field === "phone" ? phoneField : field === "amount" ? amountField : null
            if (input && input.text !== text) {
                input.filling = true
                input.text = text
                input.filling = false
            }
        }
    }

    appBar: Component {
        AppToolbar {
            objectName: "withdrawAppBar"
            title: page.ctl ? page.ctl.title : Lt.text("send")
            rightIcons: [
                ToolbarIconData {
                    icon: page.v2 ? "assets/image/svg/withdraw_tips.svg" : "assets/images/common/ic_info_w20.svg"
                    size: 24
                    onTap: page.ctl.openHelp()
                },
                ToolbarIconData {
                    icon: page.v2 ? "assets/image/svg/withdraw_records.svg" : "assets/ravu_images/asset/notes_new.svg"
                    size: 24
                    onTap: page.ctl.openRecords()
                }
            ]
        }
    }

    PercisionLimitingDecimalInputFormatter {
        id: amountFormatter
        decimalPlaces: page.ctl ? page.ctl.amountPrecision : 8
    }

    component Label: Text {
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
    }
    component Box: Rectangle {
        width: parent ? parent.width : 0
        height: 45
        radius: 8
        color: AppTheme.colors.inputBg
    }
    component Field: TextInput {
        property bool filling: false
        property string hint
        clip: true
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(14)
        selectByMouse: true
        Text {
            visible: !parent.text
            textFormat: Text.PlainText
            text: parent.hint
            color: AppTheme.colors.textTertiary
            font: parent.font
            elide: Text.ElideRight
            width: parent.width
        }
    }
    component Icon: ThemedImage {
        property var tapAction: null
        width: 20
        height: 20
        tint: AppTheme.colors.textSecondary
        TapHandler { onTapped: if (parent.tapAction) parent.tapAction() }
    }
    component ErrorText: Text {
        textFormat: Text.PlainText
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        color: AppTheme.colors.accentError
        font.pointSize: ScreenUtil.spFont(12)
    }

    RavuTipsWidget {
        id: banner
        objectName: "withdrawSecurityBanner"
        visible: !!page.ctl && page.ctl.securityBanner !== ""
        height: visible ? implicitHeight : 0
        y: 8
        message: page.ctl ? page.ctl.securityBanner : ""
    }

    Flickable {
        id: scroller
        objectName: "withdrawScroller"
        anchors.fill: parent
        anchors.topMargin: banner.visible ? banner.height + 16 : 0
        anchors.bottomMargin: bottomBar.height
        contentHeight: content.height + 24
        clip: true

        Column {
            id: content
            x: 16
            y: 12
            width: scroller.width - 32
            spacing: 10

            // ---- on-chain recipient
            Column {
                objectName: "withdrawChainSection"
                visible: !!page.ctl && page.ctl.withdrawType === "chain"
                width: parent.width
                spacing: 10
                Label { text: Lt.text("withdraw_address_new") }
                Box {
                    objectName: "withdrawAddressBox"
                    border.width: page.ctl && page.ctl.addressMismatch ? 1 : 0
                    border.color: AppTheme.colors.accentError
                    Field {
                        id: addressField
                        objectName: "withdrawAddressField"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 90
                        hint: Lt.text("add_address_placeholder_ad")
                        onTextChanged: if (!filling) page.ctl.editChainAddress(text)
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Icon {
                            objectName: "withdrawAddressBook"
                            source: "assets/images/common/withdraw_person.svg"
                            tapAction: function() { page.ctl.openAddressBook(false) }
                        }
                        Icon {
                            objectName: "withdrawAddressScan"
                            visible: !!page.ctl && page.ctl.chainAddress === ""
                            source: "assets/images/common/withdraw_swap.svg"
                            tapAction: function() { page.ctl.scanInto("address") }
                        }
                        Icon {
                            objectName: "withdrawAddressClear"
                            visible: !!page.ctl && page.ctl.chainAddress !== ""
                            source: "assets/ravu_images/asset/close.svg"
                            tapAction: function() { page.ctl.setChainAddressNow("") }
                        }
                    }
                }
                ErrorText {
                    objectName: "withdrawAddressMismatch"
                    visible: !!page.ctl && page.ctl.addressMismatch
                    text: Lt.text("withdraw_address_not_match_tip")
                }
                Row {
                    objectName: "withdrawInternalNote"
                    visible: !!page.ctl && page.ctl.showInternalAddressNote
                    spacing: 4
                    Text {
                        text: Lt.text("withdraw_address_is_internal")
                        color: AppTheme.colors.brand
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Icon {
                        width: 14
                        height: 14
                        source: "assets/ravu_images/asset/info.svg"
                    }
                    TapHandler { onTapped: page.ctl.showInternalAddressTip() }
                }
                Label { text: Lt.text("withdraw_network") }
                Box {
                    objectName: "withdrawNetworkRow"
                    AutoSizeText {
                        objectName: "withdrawNetworkName"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 48
                        text: page.ctl && page.ctl.hasNetwork ? page.ctl.networkName : Lt.text("deposit_please_select_network_name")
                        color: page.ctl && page.ctl.hasNetwork && page.ctl.networkName !== "" ? AppTheme.colors.textPrimary
                                                                                             : AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(14)
                        minimumPointSize: ScreenUtil.pxFont(12)
                    }
                    Icon {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "assets/ravu_images/asset/caret_down.svg"
                    }
                    TapHandler { onTapped: page.ctl.openNetworkPicker() }
                }
                Column {
                    objectName: "withdrawMemoBlock"
                    visible: !!page.ctl && page.ctl.memoNeeded
                    width: parent.width
                    spacing: 10
                    Row {
                        spacing: 4
                        Label { text: "Tag" }
                        Icon {
                            width: 14
                            height: 14
                            source: "assets/ravu_images/asset/info.svg"
                        }
                        TapHandler { onTapped: page.ctl.showMemoTip() }
                    }
                    Box {
                        Field {
                            id: memoField
                            objectName: "withdrawMemoField"
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 56
                            hint: Lt.text("long_press_to_paste")
                            onTextChanged: if (!filling) page.ctl.editMemo(text)
                        }
                        Icon {
                            objectName: "withdrawMemoScan"
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            source: "assets/images/asset/ic_scan.svg"
                            tapAction: function() { page.ctl.scanInto("memo") }
                        }
                    }
                }
            }

            // ---- internal recipient
            Column {
                objectName: "withdrawInternalSection"
                visible: !!page.ctl && page.ctl.withdrawType !== "chain"
                width: parent.width
                spacing: 10
                Label { text: Lt.text("shou_account_type") }
                Box {
                    objectName: "withdrawAccountTypeRow"
                    Text {
                        objectName: "withdrawAccountTypeName"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: page.ctl ? page.ctl.internalAccountTypeName : ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    Icon {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "assets/ravu_images/asset/caret_down.svg"
                    }
                    TapHandler { onTapped: page.ctl.openAccountTypeSheet() }
                }
                Label { text: Lt.text("account_name") }
                Box {
                    objectName: "withdrawAccountBox"
                    readonly property int kind: page.ctl ? page.ctl.internalAccountType : 0
                    Row {
                        id: codeRow
                        objectName: "withdrawCountryCode"
                        visible: parent.kind === 2
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        width: visible ? implicitWidth : 0
                        Text {
                            textFormat: Text.PlainText
                            text: page.ctl ? page.ctl.countryCodeText : "--"
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                        Icon {
                            objectName: "withdrawCountryCodeArrow"
                            width: 12
                            height: 12
                            anchors.verticalCenter: parent.verticalCenter
                            source: "assets/images/icon_arrow_down_w12.svg"
                        }
                        Rectangle {
                            width: 1
                            height: 16
                            color: AppTheme.colors.dividerPrimary
                        }
                        TapHandler { onTapped: page.ctl.openCountryPicker() }
                    }
                    Field {
                        id: uidField
                        objectName: "withdrawUidField"
                        visible: parent.kind === 0
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 60
                        maximumLength: 12
                        validator: AllowedCharactersFilter { allow: "[0-9]" }
                        inputMethodHints: Qt.ImhDigitsOnly
                        hint: Lt.text("withdraw_input_uid_hint")
                        onTextChanged: if (!filling && visible) page.ctl.setInternalAccount(text)
                    }
                    Field {
                        id: emailField
                        objectName: "withdrawEmailField"
                        visible: parent.kind === 1
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 60
                        validator: AllowedCharactersFilter { allow: "[0-9a-zA-Z@.]" }
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        hint: Lt.text("withdraw_input_email_hint")
                        onTextChanged: if (!filling && visible) page.ctl.setInternalAccount(text)
                    }
                    Field {
                        id: phoneField
                        objectName: "withdrawPhoneField"
                        visible: parent.kind === 2
                        x: 12 + codeRow.width + 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 60 - codeRow.width
                        maximumLength: 11
                        validator: AllowedCharactersFilter { allow: "[0-9]" }
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                        hint: Lt.text("withdraw_input_phone_number")
                        onTextChanged: if (!filling && visible) page.ctl.setInternalAccount(text)
                    }
                    Icon {
                        objectName: "withdrawInternalBook"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        // A person for a UID, the address book for an e-mail or a phone number.
                        source: parent.kind === 0 ? "assets/images/common/withdraw_person.svg" : "assets/images/asset/ic_address_book.svg"
                        tapAction: function() { page.ctl.openAddressBook(true) }
                    }
                }
                ErrorText {
                    objectName: "withdrawEmailError"
                    visible: !!page.ctl && page.ctl.emailError
                    text: Lt.text("withdraw_input_incorrect_email_tip")
                }
            }

            // ---- amount: its own column, so the stated gaps are not added to the form's spacing
            Column {
                objectName: "withdrawAmountSection"
                width: parent.width
                spacing: 0
                Label { textFormat: Text.PlainText; text: Lt.text("withdraw_amount") }
                Item { width: 1; height: 10 }
                Box {
                    objectName: "withdrawAmountBox"
                    border.width: page.ctl && page.ctl.amountOutlined ? 1 : 0
                    border.color: AppTheme.colors.accentError
                    Field {
                        id: amountField
                        objectName: "withdrawAmountField"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24 - unitRow.width
                        validator: amountFormatter
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        hint: Lt.text("input_withdraw_amount_tips")
                        onTextChanged: if (page.ctl) page.ctl.setAmountText(text)
                    }
                    Row {
                        id: unitRow
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Text {
                            textFormat: Text.PlainText
                            text: page.ctl ? page.ctl.displayName : ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                        Text { textFormat: Text.PlainText
                            objectName: "withdrawAll"
                            text: Lt.text("transfer_all")
                            color: AppTheme.colors.brand
                            font.pointSize: ScreenUtil.spFont(14)
                            TapHandler { onTapped: amountField.text = amountFormatter.formatText("", page.ctl.allAmountText()) }
                        }
                    }
                }
                Item {
                    objectName: "withdrawAmountMessageRow"
                    visible: !!page.ctl && page.ctl.amountText !== ""
                    width: parent.width
                    height: visible ? 24 : 0
                    ErrorText {
                        objectName: "withdrawAmountMessage"
                        y: 6
                        width: parent.width / 2
                        text: page.ctl ? page.ctl.amountMessage : ""
                    }
                    Text {
                        objectName: "withdrawAmountFiat"
                        y: 6
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        text: page.ctl ? page.ctl.fiatText : ""
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                Row {
                    objectName: "withdrawAvailableRow"
                    topPadding: 8
                    spacing: 6
                    Text {
                        textFormat: Text.PlainText
                        text: Lt.text("available_assets")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Text {
                        objectName: "withdrawAvailable"
                        textFormat: Text.PlainText
                        text: (page.ctl ? page.ctl.availableLimitStr : "0.00") + " " + (page.ctl ? page.ctl.displayName : "")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                ErrorText {
                    objectName: "withdrawHighAmountWarning"
                    visible: !!page.ctl && page.ctl.showHighAmountWarning
                    topPadding: 8
                    text: Lt.text("withdraw_high_amount_bind_2fa_tip")
                }
                Text {
                    objectName: "withdrawTwoFactorLink"
                    topPadding: 16
                    text: Lt.text("how_to_complete_2fa_binding")
                    color: AppTheme.colors.brand
                    font.pointSize: ScreenUtil.spFont(12)
                    font.underline: true
                    TapHandler { onTapped: page.ctl.openTwoFactorHelp() }
                }
                // The learn-more phrase, where the warning holds a match of it, is the help link.
                Item {
                    width: parent.width
                    height: scamWarning.height + 32
                    SearchHighlightText {
                        id: scamWarning
                        readonly property var parts: page.ctl ? page.ctl.scamWarning : ({before: "", link: "", after: ""})
                        objectName: "withdrawScamWarning"
                        y: 32
                        width: parent.width
                        text: String(parts.before || "") + String(parts.link || "") + String(parts.after || "")
                        keyword: String(parts.link || "")
                        style: TextStyles.regular(AppTheme.colors.textSecondary, ScreenUtil.sp(12))
                        highlightStyle: TextStyles.medium(AppTheme.colors.brand, ScreenUtil.sp(12))
                        onTap: page.ctl.openLearnMore()
                    }
                }
                Column {
                    objectName: "withdrawVerificationSection"
                    visible: !!page.ctl && page.ctl.showVerificationSection
                    width: parent.width
                    spacing: 0
                    topPadding: 16
                    Label { textFormat: Text.PlainText; text: Lt.text("withdraw_verification_method") }
                    Item { width: 1; height: 8 }
                    Repeater {
                        model: page.ctl && page.ctl.biometricAvailable ? [false, true] : [false]
                        Row {
                            required property var modelData
                            required property int index
                            objectName: modelData ? "withdrawMethodBiometric" : "withdrawMethodRegular"
                            topPadding: index > 0 ? 4 : 0
                            spacing: 8
                            Rectangle {
                                objectName: parent.objectName + "Radio"
                                width: 24
                                height: 24
                                radius: 12
                                border.width: 2
                                border.color: AppTheme.colors.brand
                                color: "transparent"
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 12
                                    height: 12
                                    radius: 6
                                    color: AppTheme.colors.brand
                                    visible: page.ctl && page.ctl.biometricChosen === modelData
                                }
                            }
                            Text {
                                height: 24
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.PlainText
                                text: Lt.text(modelData ? "withdraw_verify_quick_biometric" : "withdraw_verify_regular")
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(13)
                            }
                            TapHandler { onTapped: page.ctl.selectWithdrawVerificationMethod(modelData) }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        objectName: "withdrawBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: barColumn.height + 24 + ScreenUtil.bottomSafeInset
        color: AppTheme.colors.pagePrimary
        Rectangle {
            width: parent.width
            height: 1
            color: AppTheme.colors.dividerPrimary
        }
        Column {
            id: barColumn
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 0
            Item {
                objectName: "withdrawFeeRow"
                width: parent.width
                height: 18
                Text {
                    textFormat: Text.PlainText
                    text: page.ctl && page.ctl.withdrawType !== "chain" ? Lt.text("network_fee") : Lt.text("withdraw_network_fee")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                AutoSizeText {
                    objectName: "withdrawFee"
                    anchors.right: parent.right
                    width: parent.width * 0.6
                    horizontalAlignment: Text.AlignRight
                    text: page.ctl ? page.ctl.feeText : ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            Item { width: 1; height: 12 }
            Item {
                objectName: "withdrawArrivalRow"
                width: parent.width
                height: 18
                Text {
                    text: Lt.text("estimated_arrival")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                AutoSizeText {
                    objectName: "withdrawArrival"
                    anchors.right: parent.right
                    width: parent.width * 0.6
                    horizontalAlignment: Text.AlignRight
                    text: page.ctl ? page.ctl.arrivalText : ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
            }
            Item { width: 1; height: 16 }
            AuthButton {
                objectName: "withdrawButton"
                width: parent.width
                // Every tap goes to the controller, which ignores it while the form is not ready.
                active: !!page.ctl && page.ctl.withdrawEnabled && !page.ctl.submitting
                enabled: active
                text: Lt.text("do_withdraw")
                onPressed: page.ctl.withdraw()
            }
        }
    }
}
