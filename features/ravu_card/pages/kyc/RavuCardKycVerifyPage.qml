import QtQuick
import App

// "/ravuCard/kyc/verify": the first of the physical card's three identity pages. Name, mobile,
// e-mail, the document (type, number, nationality, dates) and the residence address, pre-filled
// from the stored card record; Next opens the upload page. It owns the form the next two share.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuCardKycVerifyPage"
    controllerType: "RavuCardKycController"
    deleteOnClose: true

    appBar: Component { CommonAppBar { title: Lt.text("ravu_card_input_userinfo") } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    component Heading: StyledText {
        width: parent.width
        topPadding: ScreenUtil.w(8)
        text: ""
        weight: "semiBold"
        pixelSize: ScreenUtil.sp(16)
        color: AppTheme.colors.textPrimary
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: ScreenUtil.w(8)
        contentHeight: form.height + ScreenUtil.w(24)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form
            x: ScreenUtil.w(16)
            y: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(12)

            TipsMessage {
                objectName: "ravuKycVerifyTips"
                level: "warn"
                width: parent.width
                message: Lt.text("kyc_basic_info_tip") + "\n" + Lt.text("ravu_card_kyc_condition_tip")
            }
            Heading { text: Lt.text("ravu_card_basic_info") }
            RavuCardFormItemWidget {
                objectName: "ravuKycFirstName"
                width: parent.width
                title: Lt.text("kyc_verify_name")
                subTitle: Lt.text("kyc_verify_name_hint")
                allowed: "a-zA-Z\\s"
                maxLength: 20
                text: page.ctl ? (page.ctl.formFirstName || "") : ""
                error: page.ctl && !page.ctl.isNameValid(text) ? Lt.text("please_input_english_name_tip") : ""
                onEdited: function(t) { page.ctl.setField("firstName", t) }
            }
            RavuCardFormItemWidget {
                objectName: "ravuKycLastName"
                width: parent.width
                title: Lt.text("kyc_verify_lastname")
                subTitle: Lt.text("kyc_verify_lastname_hint")
                allowed: "a-zA-Z\\s"
                maxLength: 20
                text: page.ctl ? (page.ctl.formLastName || "") : ""
                error: page.ctl && !page.ctl.isNameValid(text) ? Lt.text("please_input_english_name_tip") : ""
                onEdited: function(t) { page.ctl.setField("lastName", t) }
            }
            RavuCardFormItemWidget {
                objectName: "ravuKycPhone"
                width: parent.width
                title: Lt.text("mobile_number")
                subTitle: Lt.text("ravu_card_input_phone_hint")
                allowed: "0-9"
                keyboardType: "number"
                maxLength: 20
                text: page.ctl ? (page.ctl.formPhone || "") : ""
                error: page.ctl && !page.ctl.isMobileValid(text) ? Lt.text("error_message_mobile_format") : ""
                onEdited: function(t) { page.ctl.setField("phone", t) }
            }
            RavuCardFormItemWidget {
                objectName: "ravuKycEmail"
                width: parent.width
                title: Lt.text("email")
                subTitle: Lt.text("ravu_card_input_email_hint")
                keyboardType: "emailAddress"
                maxLength: 50
                text: page.ctl ? (page.ctl.formEmail || "") : ""
                error: page.ctl && !page.ctl.isEmailValid(text) ? Lt.text("error_message_email_format") : ""
                onEdited: function(t) { page.ctl.setField("email", t) }
            }
            Heading { text: Lt.text("ravu_card_basic_info") }
            RavuCardFormItemWidget {
                editable: false
                showArrowRight: true
                objectName: "ravuKycIdType"
                width: parent.width
                title: Lt.text("kyc_veirfy_type")
                subTitle: Lt.text("kyc_verify_type_hint")
                text: page.ctl && page.ctl.authTypeIndex >= 0 && page.ctl.authTypeIndex <= 1
                       ? Lt.text(page.ctl.authTypeKeys[page.ctl.authTypeIndex]) : ""
                onTap: page.selectIdType()
            }
            RavuCardFormItemWidget {
                objectName: "ravuKycIdNumber"
                width: parent.width
                title: Lt.text("kyc_verify_number")
                subTitle: Lt.text("kyc_verify_number_hint")
                allowed: "0-9a-zA-Z"
                maxLength: 50
                text: page.ctl ? (page.ctl.formIdNumber || "") : ""
                onEdited: function(t) { page.ctl.setField("idNumber", t) }
            }
            StyledText { text: Lt.text("ravu_card_verify_country"); pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textSecondary }
            RavuCardKycCountryBox {
                objectName: "ravuKycNationality"
                countryName: page.ctl ? page.ctl.nationalityName : ""
                countryFlag: page.ctl ? page.ctl.nationalityFlag : ""
                onTapped: page.ctl.selectCountry(1)
            }
            RavuCardFormItemWidget {
                editable: false
                showArrowRight: true
                objectName: "ravuKycIssueDate"
                width: parent.width
                title: Lt.text("ravu_card_verify_receive_date")
                subTitle: Lt.text("ravu_card_verify_receive_date_hint")
                text: page.ctl ? page.ctl.issueDateText : ""
                onTap: page.openPicker(true)
            }
            RavuCardFormItemWidget {
                editable: false
                showArrowRight: true
                objectName: "ravuKycExpiryDate"
                width: parent.width
                title: Lt.text("ravu_card_verify_valid_date")
                subTitle: Lt.text("ravu_card_verify_valid_date_hint")
                text: page.ctl ? page.ctl.expiryDateText : ""
                onTap: page.openPicker(false)
            }
            Heading { text: Lt.text("kyc_address_info") }
            StyledText { text: Lt.text("country_or_region"); pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textSecondary }
            RavuCardKycCountryBox {
                objectName: "ravuKycResidence"
                countryName: page.ctl ? page.ctl.residenceName : ""
                countryFlag: page.ctl ? page.ctl.residenceFlag : ""
                onTapped: page.ctl.selectCountry(2)
            }
            StyledText { text: Lt.text("ravu_card_detail_address"); pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textSecondary }
            TipsMessage { width: parent.width; level: "warn"; message: Lt.text("ravu_card_address_detail_hint") }
            RavuCardKycAddressRow {
                objectName: "ravuKycAddress"
                width: parent.width
                ctl: page.ctl
                keys: ["city", "line3", "line2"]
                values: page.ctl ? [page.ctl.formCity, page.ctl.formLine3, page.ctl.formLine2] : []
            }
            RavuCardFormItemWidget {
                objectName: "ravuKycLine1"
                width: parent.width
                subTitle: Lt.text("ravu_card_address_detail_hint")
                maxLength: 100
                text: page.ctl ? (page.ctl.formLine1 || "") : ""
                onEdited: function(t) { page.ctl.setField("line1", t) }
            }
            RavuCardFormItemWidget {
                objectName: "ravuKycPostalCode"
                width: parent.width
                title: Lt.text("kyc_post_code")
                subTitle: Lt.text("kyc_post_code_hint")
                maxLength: 20
                text: page.ctl ? (page.ctl.formPostalCode || "") : ""
                onEdited: function(t) { page.ctl.setField("postalCode", t) }
            }
            XTextButton {
                objectName: "ravuKycVerifyNext"
                width: parent.width
                height: ScreenUtil.w(44)
                radius: ScreenUtil.r(6)
                enabled: page.ctl ? page.ctl.canVerifyNext : false
                backgroundColor: AppTheme.colors.btnPrimary
                disabledColor: AppTheme.colors.btnPrimaryDisabled
                onPressed: page.ctl.toUploadPage()
                StyledText { text: Lt.text("next"); color: AppTheme.colors.textOnButton; pixelSize: ScreenUtil.sp(15); weight: "medium" }
            }
        }
    }

    // The document types in the app's bottom dialog; a tapped row becomes the type.
    function selectIdType() {
        if (!page.ctl) return
        BottomSheets.showBottomDialog("qrc:/App/features/ravu_card/widgets/RavuCardChoiceSheet.qml",
                                      { "options": page.ctl.authTypeKeys.map(k => Lt.text(k)), "chosen": page.ctl.authTypeIndex, "rowName": "ravuKycType" },
                                      Lt.text("kyc_verify_type"),
                                      { "fixedHeightFraction": 0.46, "isScrollControlled": true, "enableDrag": false },
                                      function(position) { if (position !== undefined && position !== null && page.ctl) page.ctl.chooseAuthType(position) })
    }

    property bool pickingIssue: true
    function openPicker(issue) {
        page.pickingIssue = issue
        datePicker.open()
    }

    KycDatePicker {
        id: datePicker
        parent: page.scaffold // over the app bar too: the picker is modal
        latest: !page.ctl ? "" : page.pickingIssue ? page.ctl.issueDateLatest : "2100-12-31"
        earliest: !page.ctl || page.pickingIssue ? "" : page.ctl.expiryDateEarliest
        initial: Qt.formatDate(new Date(), "yyyy-MM-dd")
        onPicked: function(date) { page.pickingIssue ? page.ctl.setIssueDate(date) : page.ctl.setExpiryDate(date) }
    }
}
