import QtQuick
import App
import App.features.asset

// "/withdraw/addAddress": a new on-chain address or internal account with its remark, saved
// behind the two-factor page of its kind.
BasePage {
    id: page
    objectName: "addWithdrawAddressPage"
    property string routeName
    property var routeArguments
    property QtObject ctl: WithdrawServices.make("addAddress", page, routeArguments || ({}))
    Component.onDestruction: if (ctl) WithdrawServices.release("addAddress", ctl)

    Connections {
        target: page.ctl
        function onInputFilled(field, text) {
            var input = field === "address" ? addressField : field === "memo" ? memoField : null
            if (input && input.text !== text) {
                input.filling = true
                input.text = text
                input.filling = false
            }
        }
    }

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            title: page.ctl ? page.ctl.title : ""
            backCallback: function() { Router.back() }
        }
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
        x: 12
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        clip: true
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(14)
        Text {
            visible: !parent.text
            textFormat: Text.PlainText
            text: parent.hint
            color: AppTheme.colors.textTertiary
            font: parent.font
        }
    }
    component Caret: ThemedImage {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        source: "assets/ravu_images/asset/caret_down.svg"
        tint: AppTheme.colors.textSecondary
    }
    component ScanIcon: ThemedImage {
        property string field
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        tint: AppTheme.colors.textSecondary
        TapHandler { onTapped: page.ctl.scanInto(parent.field) }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: 80 + ScreenUtil.bottomSafeInset
        contentHeight: content.height + 24
        clip: true
        Column {
            id: content
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 10

            Column {
                visible: !!page.ctl && page.ctl.chain
                width: parent.width
                spacing: 10
                Label { text: Lt.text("finance_coin") }
                Box {
                    objectName: "addAddressCurrency"
                    Text {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: page.ctl ? page.ctl.currencyName : ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    Caret {}
                    TapHandler { onTapped: page.ctl.openCurrencyPicker() }
                }
                Label { text: Lt.text("withdraw_address") }
                Box {
                    border.width: page.ctl && page.ctl.addressMismatch ? 1 : 0
                    border.color: AppTheme.colors.accentError
                    Field {
                        id: addressField
                        objectName: "addAddressField"
                        width: parent.width - 56
                        hint: Lt.text("add_address_placeholder_ad")
                        onTextChanged: if (!filling) page.ctl.editChainAddress(text)
                    }
                    ScanIcon {
                        objectName: "addAddressScan"
                        field: "address"
                        source: "assets/images/common/withdraw_swap.svg"
                    }
                }
                Text {
                    objectName: "addAddressMismatch"
                    visible: !!page.ctl && page.ctl.addressMismatch
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: Lt.text("withdraw_address_not_match_tip")
                    color: AppTheme.colors.accentError
                    font.pointSize: ScreenUtil.pxFont(12)
                }
                Label { text: Lt.text("deposit_network") }
                Box {
                    objectName: "addAddressNetwork"
                    Text {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: page.ctl && page.ctl.hasNetwork ? page.ctl.networkName : Lt.text("deposit_please_select_network_name")
                        color: page.ctl && page.ctl.hasNetwork ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    Caret {}
                    TapHandler { onTapped: page.ctl.openNetworkPicker() }
                }
                Column {
                    visible: !!page.ctl && page.ctl.memoNeeded
                    width: parent.width
                    spacing: 10
                    Row {
                        objectName: "addAddressMemoLabel"
                        spacing: 4
                        Label { textFormat: Text.PlainText; text: "Tag" }
                        ThemedImage {
                            objectName: "addAddressMemoInfo"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            source: "assets/ravu_images/asset/info.svg"
                            tint: AppTheme.colors.textSecondary
                        }
                        TapHandler { onTapped: page.ctl.showMemoTip() }
                    }
                    Box {
                        Field {
                            id: memoField
                            objectName: "addAddressMemo"
                            width: parent.width - 56
                            hint: Lt.text("long_press_to_paste")
                            onTextChanged: if (!filling) page.ctl.editMemo(text)
                        }
                        ScanIcon {
                            objectName: "addAddressMemoScan"
                            field: "memo"
                            source: "assets/images/asset/ic_scan.svg"
                        }
                    }
                }
            }

            Column {
                visible: !!page.ctl && !page.ctl.chain
                width: parent.width
                spacing: 10
                // An internal entry has no currency bar: a blank gap stands in its place.
                Item {
                    objectName: "addAddressCurrencyGap"
                    width: parent.width
                    height: 6
                }
                Label { text: Lt.text("withdraw_account_type") }
                Box {
                    objectName: "addAddressAccountType"
                    Text {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: page.ctl ? page.ctl.internalAccountTypeName : ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    Caret {}
                    TapHandler { onTapped: page.ctl.openAccountTypeSheet() }
                }
                Label { text: Lt.text("withdraw_receiving_account") }
                Box {
                    id: accountBox
                    readonly property int kind: page.ctl ? page.ctl.internalAccountType : 0
                    Row {
                        id: code
                        visible: accountBox.kind === 2
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? implicitWidth : 0
                        spacing: 4
                        Text {
                            textFormat: Text.PlainText
                            text: page.ctl ? page.ctl.countryCodeText : "--"
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                        ThemedImage {
                            objectName: "addAddressCountryArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            source: "assets/images/icon_arrow_down_w12.svg"
                            tint: AppTheme.colors.textSecondary
                        }
                        TapHandler { onTapped: page.ctl.openCountryPicker() }
                    }
                    Repeater {
                        model: [["withdraw_input_uid_hint", "[0-9]", 12], ["withdraw_input_email_hint", "[0-9a-zA-Z@.]", 32767],
                                ["withdraw_input_phone_number", "[0-9]", 11]]
                        Field {
                            required property var modelData
                            required property int index
                            objectName: "addAddressAccount" + index
                            visible: accountBox.kind === index
                            x: 12 + (index === 2 ? code.width + 8 : 0)
                            width: accountBox.width - 24 - (index === 2 ? code.width + 8 : 0)
                            maximumLength: modelData[2]
                            validator: AllowedCharactersFilter { allow: modelData[1] }
                            hint: Lt.text(modelData[0])
                            onTextChanged: if (visible) page.ctl.editInternalAccount(text)
                        }
                    }
                }
                Text {
                    objectName: "addAddressEmailError"
                    visible: !!page.ctl && page.ctl.emailError
                    text: Lt.text("withdraw_input_incorrect_email_tip")
                    color: AppTheme.colors.accentError
                    font.pointSize: ScreenUtil.pxFont(12)
                }
            }

            Label { text: Lt.text("withdraw_address_note") }
            Box {
                Field {
                    objectName: "addAddressNote"
                    width: parent.width - 24
                    // Twenty characters, not UTF-16 units: an emoji counts once and a paste never splits one.
                    maximumLength: 40
                    hint: Lt.text("add_address_placeholder_remark")
                    // An edit past the limit keeps the text it had and only what fits of the insertion.
                    property string accepted
                    onTextChanged: {
                        const kept = page.ctl.keepRemark(accepted, text, cursorPosition)
                        accepted = kept.text
                        if (kept.text !== text) {
                            text = kept.text
                            if (kept.cursor >= 0)
                                cursorPosition = kept.cursor
                        } else {
                            page.ctl.editNote(text)
                        }
                    }
                }
            }
        }
    }

    XTextButton {
        objectName: "addAddressSave"
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        width: parent.width - 32
        height: 48
        enabled: !!page.ctl && !page.ctl.saving
        backgroundColor: page.ctl && page.ctl.addEnabled ? AppTheme.colors.btnPrimary : AppTheme.colors.btnPrimaryDisabled
        onPressed: page.ctl.save()
        Text {
            text: Lt.text("save")
            color: page.ctl && page.ctl.addEnabled ? AppTheme.colors.textOnButton : AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.Medium
        }
    }
}
