import QtQuick
import App

// "/ravuCard/kyc/virtual/verify": the card holder's identity in the issuer's terms. Names in Latin
// letters (locked when the verified identity already has them), e-mail (locked when the profile
// has one), date of birth, business type and region of issue; "Submit" opens the card.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuVCardKycVerifyPage"
    controllerType: "RavuVCardKycController"

    appBar: Component { CommonAppBar { title: Lt.text("ravu_card_kyc_info") } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    // A business type or region list in the app's bottom dialog; the tapped position comes back.
    function openChoices(kind, options, current) {
        BottomSheets.showBottomDialog("qrc:/App/features/ravu_card/widgets/RavuCardChoiceSheet.qml",
                                      { "options": options, "chosen": options.indexOf(current), "rowName": "vcardChoice" },
                                      kind === "business" ? Lt.text("ravu_card_kyc_business_type") : Lt.text("ravu_card_kyc__distribution_region"),
                                      { "fixedHeightFraction": 0.46, "isScrollControlled": true, "enableDrag": false },
                                      function(position) {
                                          if (position === undefined || position === null || !page.ctl) return
                                          if (kind === "business") page.ctl.selectBusinessType(position)
                                          else page.ctl.selectRegion(position)
                                      })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.height + ScreenUtil.w(8) + ScreenUtil.bottomSafeInset
        clip: true

        Column {
            id: form
            x: ScreenUtil.w(16)
            y: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(12)

            TipsMessage {
                level: "warn"
                objectName: "vcardTips"
                width: parent.width
                message: Lt.text("kyc_basic_info_tip") + "\n" + Lt.text("ravu_card_kyc_condition_tip")
            }
            RavuCardFormItemWidget {
                id: firstField
                objectName: "vcardFirstName"
                width: parent.width
                editable: page.ctl ? page.ctl.firstNameEditable : false
                title: Lt.text("kyc_verify_name")
                subTitle: Lt.text("ravu_card_kyc_name_hint")
                maxLength: 20
                text: page.ctl ? page.ctl.firstName : ""
                error: page.ctl && !page.ctl.isNameValid(text) ? Lt.text("please_input_english_name_tip") : ""
                onEdited: function(t) { if (page.ctl) page.ctl.firstName = t }
            }
            RavuCardFormItemWidget {
                id: lastField
                objectName: "vcardLastName"
                width: parent.width
                editable: page.ctl ? page.ctl.lastNameEditable : false
                title: Lt.text("kyc_verify_lastname")
                subTitle: Lt.text("ravu_card_kyc_lastname_hint")
                maxLength: 20
                text: page.ctl ? page.ctl.lastName : ""
                error: page.ctl && !page.ctl.isNameValid(text) ? Lt.text("please_input_english_name_tip") : ""
                onEdited: function(t) { if (page.ctl) page.ctl.lastName = t }
            }
            RavuCardFormItemWidget {
                objectName: "vcardBusinessType"
                width: parent.width
                editable: false
                showArrowRight: true
                title: Lt.text("ravu_card_kyc_business_type")
                subTitle: Lt.text("ravu_card_kyc_business_type_hint")
                text: page.ctl ? page.ctl.businessScene : ""
                onTap: page.openChoices("business", page.ctl.businessTypes, page.ctl.businessScene)
            }
            RavuCardFormItemWidget {
                objectName: "vcardRegion"
                width: parent.width
                editable: false
                showArrowRight: true
                title: Lt.text("ravu_card_kyc__distribution_region")
                subTitle: Lt.text("ravu_card_kyc__distribution_region_hint")
                text: page.ctl ? page.ctl.cardArea : ""
                // Without a business type there are no regions to offer: say which comes first.
                onTap: page.ctl.businessScene === "" ? page.ctl.sayBusinessTypeFirst()
                                                     : page.openChoices("region", page.ctl.regions, page.ctl.cardArea)
            }
            RavuCardFormItemWidget {
                id: emailField
                objectName: "vcardEmail"
                width: parent.width
                editable: page.ctl ? page.ctl.emailEditable : false
                title: Lt.text("email")
                subTitle: Lt.text("ravu_card_input_email_hint")
                keyboardType: "emailAddress"
                text: page.ctl ? page.ctl.email : ""
                onEdited: function(t) { if (page.ctl) page.ctl.email = t }
            }
            RavuCardFormItemWidget {
                objectName: "vcardBirthday"
                width: parent.width
                editable: false
                title: Lt.text("kyc_verify_birthday")
                subTitle: Lt.text("kyc_verify_birthday_hint")
                text: page.ctl ? page.ctl.birthdayText : ""
                onTap: datePicker.open()
            }
            // The form ends with a 32 space and Submit (the column's spacing is part of the 32).
            Item { width: 1; height: ScreenUtil.w(32) - 2 * form.spacing }
            XTextButton {
                objectName: "vcardSubmit"
                width: parent.width
                height: ScreenUtil.w(48)
                radius: ScreenUtil.r(6)
                enabled: page.ctl ? page.ctl.canSubmit : false
                backgroundColor: AppTheme.colors.btnPrimary
                disabledColor: AppTheme.colors.btnPrimaryDisabled
                onPressed: page.ctl.submit()
                StyledText { text: Lt.text("submit"); color: AppTheme.colors.textOnButton; pixelSize: ScreenUtil.sp(15); weight: "medium" }
            }
        }
    }

    KycDatePicker {
        id: datePicker
        parent: page.scaffold // over the app bar too: the picker is modal
        latest: page.ctl ? page.ctl.latestBirthDate() : ""
        initial: page.ctl ? page.ctl.birthdayText : ""
        onPicked: function(date) { page.ctl.setBirthdayDate(date) }
    }
}
