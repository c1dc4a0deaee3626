import QtQuick
import App
import App.features.visa

// "/ravu/visa/outbound/recipient" in two steps: the payer (prefilled from the cardholder), then the
// Alipay or PayPal payee with frequent payees, and the recent transfers.
BasePage {
    id: page
    objectName: "visaOutboundRecipientPage"
    property var routeArguments
    readonly property QtObject flow: VisaOutboundServices.flow("")
    readonly property var v: page.flow ? page.flow.view : ({})
    readonly property int formTick: page.flow ? page.flow.view.recipientFormTick || 0 : 0
    readonly property int step: page.v.recipientStep || 0

    // Back from the payee step shows the payer form again, as it was left.
    appBar: Component { VisaOutboundTransferAppBar { backAction: function() { if (!page.flow.recipientBack()) Router.back() } } }

    Component.onCompleted: { page.flow.loadRecipientData(); page.fillForm() }
    // A step, prefill or country pick answered after the page has gone is dropped.
    Component.onDestruction: if (page.flow) page.flow.recipientLeave()
    onFormTickChanged: page.fillForm()

    function fillForm() {
        const p = page.v.payer || {}
        firstName.text = p.firstName || ""
        lastName.text = p.lastName || ""
        certNumber.text = p.certNumber || ""
        payerMobile.text = p.mobile || ""
        payeeFirst.text = page.v.payeeFirstName || ""
        payeeLast.text = page.v.payeeLastName || ""
        payeeAccount.text = page.v.payeeAccountNo || ""
    }
    function pushPayer() {
        const p = page.v.payer || {}
        page.flow.editPayer({ "firstName": firstName.text, "lastName": lastName.text, "certType": p.certType || "",
                              "certNumber": certNumber.text, "region": p.region || "", "birthday": p.birthday || "",
                              "nationCode": p.nationCode || "", "mobile": payerMobile.text })
    }
    function pushPayee() { page.flow.editPayee(payeeFirst.text, payeeLast.text, payeeAccount.text) }

    component SectionTitle: Text {
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.pxFont(16)
        font.weight: Font.DemiBold
    }

    Flickable {
        id: scroller
        objectName: "visaOutboundRecipientScroll"
        anchors.fill: parent
        // The list keeps 16 on every side; the button's own band (10 above, 10 and the safe inset below) follows it.
        anchors.bottomMargin: nextButton.height + 20 + ScreenUtil.bottomSafeInset
        contentHeight: body.implicitHeight + 32
        clip: true
        Column {
            id: body
            x: 16
            y: 16
            width: page.width - 32
            spacing: 12
            // A tap beside the fields takes the keyboard away.
            TapHandler { onTapped: body.forceActiveFocus() }

            // Step 0: who pays; step 1: who receives, with the frequent payees and recent transfers.
            Column {
                objectName: "visaOutboundPayerStep"
                visible: page.step === 0
                width: parent.width
                spacing: 24 // between the form's blocks
                SectionTitle { text: Lt.text("visa_outbound_payer_info") }
                Row {
                    width: parent.width
                    spacing: 8
                    VisaOutboundField { id: lastName; objectName: "visaOutboundPayerLast"; width: (parent.width - 8) / 2; required: true; lettersOnly: true; label: Lt.text("kyc_verify_lastname"); hint: Lt.text("visa_outbound_enter_last_name"); onEdited: page.pushPayer() }
                    VisaOutboundField { id: firstName; objectName: "visaOutboundPayerFirst"; width: (parent.width - 8) / 2; required: true; lettersOnly: true; label: Lt.text("kyc_verify_name"); hint: Lt.text("visa_outbound_enter_first_name"); onEdited: page.pushPayer() }
                }
                Column {
                width: parent.width
                spacing: 8
                Text { textFormat: Text.PlainText; text: Lt.text("visa_outbound_id_type"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                // A box with the stored type (a type outside the three shows as stored) or the hint.
                Rectangle {
                    id: certType
                    objectName: "visaOutboundCertType"
                    readonly property string stored: ((page.v.payer || {}).certType || "").trim()
                    readonly property var labels: ({ "PASSPORT": "kyc_type_passport", "DRIVING_LICENSE": "kyc_type_drivecard",
                                                     "ID_CARD": "kyc_type_idcard", "BUSINESS_LICENSE": "" })
                    readonly property string shown: {
                        const key = certType.stored.toUpperCase()
                        if (key === "")
                            return Lt.text("kyc_verify_type_hint")
                        if (certType.labels[key] !== undefined)
                            return certType.labels[key] === "" ? key : Lt.text(certType.labels[key])
                        return certType.stored
                    }
                    width: parent.width
                    height: 48
                    radius: 8
                    color: AppTheme.colors.inputBackground
                    Text {
                        objectName: "visaOutboundCertTypeText"
                        x: 16
                        width: parent.width - 52
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: certType.shown
                        color: certType.stored === "" ? AppTheme.colors.textTertiary : AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.pxFont(14)
                    }
                    ThemedImage {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: "assets/ravu_images/asset/caret_down.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                    TapHandler {
                        onTapped: {
                            certType.forceActiveFocus()
                            BottomSheets.showBottomDialog("qrc:/App/features/visa/visa_outbound_transfer/pages/VisaOutboundCertTypeSheet.qml",
                                                          { "selected": certType.stored }, "",
                                                          { "isScrollControlled": true, "enableDrag": false },
                                                          function(key) {
                                                              if (!key) return
                                                              const p = page.v.payer || {}
                                                              page.flow.editPayer({ "firstName": p.firstName || "", "lastName": p.lastName || "", "certType": key,
                                                                                     "certNumber": p.certNumber || "", "region": p.region || "", "birthday": p.birthday || "",
                                                                                     "nationCode": p.nationCode || "", "mobile": p.mobile || "" })
                                                          })
                        }
                    }
                }
                }
                VisaOutboundField { id: certNumber; objectName: "visaOutboundPayerCert"; width: parent.width; label: Lt.text("kyc_verify_number"); hint: Lt.text("visa_outbound_enter_id_number"); onEdited: page.pushPayer() }
                // The nationality follows the cardholder record; only the contact mobile is edited here.
                Column {
                    width: parent.width
                    spacing: 6
                    Text { textFormat: Text.PlainText; text: Lt.text("visa_outbound_nationality"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                    Rectangle {
                        objectName: "visaOutboundPayerNationalityBox"
                        width: parent.width
                        height: 48
                        radius: 8
                        color: AppTheme.colors.inputBackground
                        Text {
                            objectName: "visaOutboundPayerNationality"
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: page.v.nationality || "--"
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.pxFont(14)
                        }
                    }
                }
                VisaOutboundField {
                    id: payerMobile
                    objectName: "visaOutboundPayerMobile"
                    visible: !!page.v.showPayerMobile
                    width: parent.width
                    label: Lt.text("visa_outbound_contact_method")
                    hint: Lt.text("visa_outbound_enter_mobile")
                    input.inputMethodHints: Qt.ImhDialableCharactersOnly
                    onEdited: page.pushPayer()
                    leading: Component {
                        Row {
                            objectName: "visaOutboundPayerDialCode"
                            spacing: 4
                            NetWorkImage {
                                id: flag
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                radius: 10
                                url: page.v.countryFlag || ""
                                placeholder: Component { Rectangle { width: 20; height: 20; radius: 10; color: ImageLoader.emptyCountry(flag).color } }
                            }
                            Text {
                                objectName: "visaOutboundPayerDialCodeText"
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: page.v.dialCode || ""
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.pxFont(16)
                            }
                            ThemedImage {
                                objectName: "visaOutboundPayerDialCodeArrow"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                source: "assets/ravu_images/asset/caret_down.svg"
                                tint: AppTheme.colors.textSecondary
                            }
                            TapHandler { onTapped: { page.pushPayer(); page.flow.pickPayerCountry() } }
                        }
                    }
                }
            }
            Column {
                objectName: "visaOutboundPayeeStep"
                visible: page.step === 1
                width: parent.width
                // No spacing of its own: every gap below is the one the design gives.
                spacing: 0
                SectionTitle { text: Lt.text("visa_outbound_payout_method") }
                Item { width: 1; height: 24 }
                Text { textFormat: Text.PlainText; text: Lt.text("visa_outbound_e_wallet"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                Item { width: 1; height: 8 }
                // Looks like an input box; the wallet is chosen in a sheet.
                Rectangle {
                    objectName: "visaOutboundWalletSelector"
                    width: parent.width
                    height: 48
                    radius: 8
                    color: AppTheme.colors.inputBackground
                    ThemedImage {
                        id: walletIcon
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        source: page.v.isPayPal ? "assets/images/visa/icon_paypal.svg" : "assets/images/visa/icon_alipay.svg"
                    }
                    Text {
                        objectName: "visaOutboundWalletLabel"
                        anchors.left: walletIcon.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: Lt.text(page.v.isPayPal ? "visa_outbound_wallet_paypal" : "visa_outbound_wallet_alipay")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.pxFont(16)
                    }
                    ThemedImage {
                        objectName: "visaOutboundWalletArrow"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "assets/ravu_images/asset/caret_down.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                    TapHandler { onTapped: { page.pushPayee(); page.flow.openWalletPicker() } }
                }
                Item { width: 1; height: !page.v.isPayPal ? 8 : 0 }
                Text {
                    objectName: "visaOutboundAlipayLimit"
                    visible: !page.v.isPayPal
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: Lt.format("visa_outbound_alipay_daily_transfer_limit", ["2", "50000"])
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.pxFont(12)
                }
                Item { width: 1; height: 24 }
                Item {
                    width: parent.width
                    height: Math.max(payeeTitle.implicitHeight, 24)
                    SectionTitle { id: payeeTitle; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("visa_outbound_payee_info") }
                    ThemedImage {
                        objectName: "visaOutboundPayeeContacts"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        source: "assets/images/visa/icon_contacts_fill.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: { page.pushPayee(); page.flow.openFavouritePicker() } }
                    }
                }
                Item { width: 1; height: 24 }
                Row {
                    width: parent.width
                    spacing: 8
                    // Alipay names are written in pinyin; PayPal takes them as they are.
                    VisaOutboundField { id: payeeLast; objectName: "visaOutboundPayeeLast"; width: (parent.width - 8) / 2; required: true; lettersOnly: true; label: Lt.text(page.v.isPayPal ? "kyc_verify_lastname" : "visa_outbound_payer_last_name_pinyin"); hint: Lt.text("visa_outbound_enter_last_name"); onEdited: page.pushPayee() }
                    VisaOutboundField { id: payeeFirst; objectName: "visaOutboundPayeeFirst"; width: (parent.width - 8) / 2; required: true; lettersOnly: true; label: Lt.text(page.v.isPayPal ? "kyc_verify_name" : "visa_outbound_payer_first_name_pinyin"); hint: Lt.text("visa_outbound_enter_first_name"); onEdited: page.pushPayee() }
                }
                Item { width: 1; height: 24 }
                VisaOutboundField {
                    id: payeeAccount
                    objectName: "visaOutboundPayeeAccount"
                    width: parent.width
                    required: true
                    label: Lt.text(page.v.isPayPal ? "visa_outbound_paypal_account_field" : "visa_outbound_alipay_account_field")
                    hint: Lt.text(page.v.isPayPal ? "visa_outbound_enter_paypal_account" : "visa_outbound_enter_alipay_account")
                    input.inputMethodHints: page.v.isPayPal ? Qt.ImhEmailCharactersOnly : Qt.ImhNone
                    onEdited: page.pushPayee()
                }
                Item { width: 1; height: accountError.visible ? 4 : 0 }
                Text {
                    id: accountError
                    objectName: "visaOutboundPayeeAccountError"
                    visible: (page.v.payeeAccountError || "").length > 0
                    textFormat: Text.PlainText
                    text: page.v.payeeAccountError || ""
                    color: AppTheme.colors.errorDefault
                    font.pointSize: ScreenUtil.pxFont(12)
                }
                Item { width: 1; height: 12 }
                Rectangle {
                    width: parent.width
                    height: formHint.implicitHeight + 32
                    radius: 8
                    objectName: "visaOutboundPayeeNotice"
                    color: AppTheme.colors.inputBackground
                    Text {
                        id: formHint
                        objectName: "visaOutboundPayeeNoticeText"
                        textFormat: Text.PlainText
                        x: 16
                        y: 16
                        width: parent.width - 32
                        wrapMode: Text.WordWrap
                        text: Lt.text("visa_outbound_payee_form_hint")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.pxFont(12)
                    }
                }
                Item { width: 1; height: 12 }
                // An outlined pill: on once the typed payee is complete and not saved yet.
                Rectangle {
                    objectName: "visaOutboundAddFavourite"
                    readonly property bool active: !!page.v.canAddFavourite
                    width: parent.width
                    height: 48
                    radius: height / 2
                    color: "transparent"
                    border.width: 1
                    border.color: active ? AppTheme.colors.textPrimary : AppTheme.colors.border
                    opacity: active ? 1 : 0.5
                    Text {
                        objectName: "visaOutboundAddFavouriteText"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: page.v.payeeIsFavourite ? Lt.text("visa_outbound_added_favorite_payee") : Lt.text("visa_outbound_add_favorite_payee")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.pxFont(14)
                        font.weight: Font.Medium
                    }
                    TapHandler { enabled: parent.active; onTapped: { page.pushPayee(); page.flow.addFavourite() } }
                }
                Item { width: 1; height: 24 }

                Item {
                    width: parent.width
                    height: ScreenUtil.h(28)
                    SectionTitle { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("visa_outbound_recent") }
                    Item {
                        visible: (page.v.recent || []).length > 0
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: editRow.width
                        height: editRow.height
                    Row {
                        id: editRow
                        spacing: 4
                        Text {
                            objectName: "visaOutboundRecentEdit"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: page.v.isRecentEditing ? Lt.text("finish") : Lt.text("edit")
                            color: page.v.isRecentEditing ? AppTheme.colors.brand : AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.pxFont(12)
                        }
                        ThemedImage {
                            objectName: "visaOutboundRecentEditIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            source: page.v.isRecentEditing ? "assets/image/svg/icon_checkmark.svg" : "assets/images/visa/icon_edit_line.svg"
                            tint: page.v.isRecentEditing ? AppTheme.colors.brand : AppTheme.colors.textSecondary
                        }
                    }
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: page.flow.toggleRecentEditing() }
                    }
                }
                Item { width: 1; height: 12 }
                // The empty placeholder: picture, 8, the text; 12 above and below.
                Column {
                    objectName: "visaOutboundRecentEmpty"
                    visible: (page.v.recent || []).length === 0
                    width: parent.width
                    topPadding: 12
                    bottomPadding: 12
                    spacing: 8
                    ThemedImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64
                        height: 64
                        source: "assets/images/visa/empty_data.svg"
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: Lt.text("no_data")
                        color: AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.pxFont(13)
                    }
                }
                Repeater {
                    model: page.v.recent || []
                    Row {
                        required property var modelData
                        required property int index
                        spacing: 12
                        bottomPadding: 24
                        ThemedImage {
                            objectName: "visaOutboundRecentDelete" + index
                            visible: !!page.v.isRecentEditing
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            source: "assets/images/visa/icon_delete_bin_line.svg"
                            tint: AppTheme.colors.textPrimary
                            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: page.flow.deleteRecent(index) }
                        }
                        Rectangle {
                            objectName: "visaOutboundRecent" + index
                            width: body.width - (page.v.isRecentEditing ? 32 : 0)
                            height: recentColumn.implicitHeight + 32
                            radius: 8
                            color: AppTheme.colors.cardBg1
                            border.color: AppTheme.colors.dividerColor
                            Column {
                                id: recentColumn
                                x: 16
                                y: 16
                                width: parent.width - 32
                                spacing: 8
                                Item {
                                    width: parent.width; height: nameText.implicitHeight
                                    Text { id: nameText; textFormat: Text.PlainText; text: modelData.name; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14) }
                                    Text { objectName: "visaOutboundRecentAmount" + index; anchors.right: parent.right; textFormat: Text.PlainText; text: modelData.amount; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14); font.weight: Font.DemiBold }
                                }
                                Item {
                                    width: parent.width; height: accountText.implicitHeight
                                    Text { id: accountText; objectName: "visaOutboundRecentAccount" + index; textFormat: Text.PlainText; text: modelData.account; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                                    Text { objectName: "visaOutboundRecentStatus" + index; anchors.right: parent.right; textFormat: Text.PlainText; text: modelData.status; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                                }
                                Item {
                                    width: parent.width; height: Math.max(timeText.implicitHeight, 20)
                                    Text { id: timeText; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: modelData.time; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                                    ThemedImage {
                                        objectName: "visaOutboundRecentWallet" + index
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 20
                                        height: 20
                                        source: modelData.walletIcon
                                    }
                                }
                            }
                            MouseArea { anchors.fill: parent; enabled: !page.v.isRecentEditing; onClicked: page.flow.openRecent(index) }
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "visaOutboundRecentMore"
                    visible: !!page.v.hasMoreRecent
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Lt.text("visa_outbound_click_show_more")
                    color: AppTheme.colors.brand
                    font.pointSize: ScreenUtil.pxFont(14)
                    font.weight: Font.Medium
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: page.flow.moreRecent() }
                }
            }
        }
    }

    VisaOutboundButton {
        id: nextButton
        objectName: "visaOutboundRecipientNext"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 10 + ScreenUtil.bottomSafeInset
        height: 48
        labelSize: 16
        disabledLabelColor: AppTheme.colors.textSecondary
        text: Lt.text("vevoz_next_step")
        enabled: !!page.v.canRecipientNext
        onTapped: { page.pushPayer(); page.pushPayee(); page.flow.recipientNext() }
    }
}
