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

    Component.onCompleted: {
        if (!page.ctl) return
        page.ctl.start(page.routeParameters || {})
        firstField.text = page.ctl.firstName
        lastField.text = page.ctl.lastName
        emailField.text = page.ctl.email
    }

    component Label: StyledText { color: AppTheme.colors.textSecondary; pixelSize: ScreenUtil.sp(13) }
    component ChoiceBox: Rectangle {
        id: box
        property string value
        property string hint
        property bool showArrow: true
        signal tapped()
        width: parent.width
        height: 48
        radius: 8
        color: AppTheme.colors.cardBg1
        StyledText {
            objectName: box.objectName + "Text"
            x: 12
            width: parent.width - 40
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: box.value !== "" ? box.value : box.hint
            color: box.value !== "" ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
        }
        ThemedImage {
            visible: box.showArrow
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "assets/images/common/ic_arrow_down.svg"
            tint: AppTheme.colors.textPrimary
        }
        MouseArea { anchors.fill: parent; enabled: box.enabled; onClicked: box.tapped() }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.height + 8 + ScreenUtil.bottomSafeInset
        clip: true

        Column {
            id: form
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 8

            TipsMessage {
                level: "warn"
                objectName: "vcardTips"
                width: parent.width
                message: Lt.text("kyc_basic_info_tip") + "\n" + Lt.text("ravu_card_kyc_condition_tip")
            }
            Label { textFormat: Text.PlainText; text: Lt.text("kyc_verify_name") }
            InputField {
                id: firstField
                objectName: "vcardFirstName"
                width: parent.width
                enabled: page.ctl ? page.ctl.firstNameEditable : false
                hintText: Lt.text("ravu_card_kyc_name_hint")
                maxLength: 20
                onTextChanged: if (page.ctl && page.ctl.firstName !== firstField.text) page.ctl.firstName = firstField.text
            }
            StyledText {
                objectName: "vcardFirstNameError"
                visible: !!page.ctl && page.ctl.firstName !== "" && !page.ctl.isNameValid(page.ctl.firstName)
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("please_input_english_name_tip")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.red3
            }
            Item { width: 1; height: 4 }
            Label { textFormat: Text.PlainText; text: Lt.text("kyc_verify_lastname") }
            InputField {
                id: lastField
                objectName: "vcardLastName"
                width: parent.width
                enabled: page.ctl ? page.ctl.lastNameEditable : false
                hintText: Lt.text("ravu_card_kyc_lastname_hint")
                maxLength: 20
                onTextChanged: if (page.ctl && page.ctl.lastName !== lastField.text) page.ctl.lastName = lastField.text
            }
            StyledText {
                objectName: "vcardLastNameError"
                visible: !!page.ctl && page.ctl.lastName !== "" && !page.ctl.isNameValid(page.ctl.lastName)
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("please_input_english_name_tip")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.red3
            }
            Item { width: 1; height: 4 }
            Label { textFormat: Text.PlainText; text: Lt.text("ravu_card_kyc_business_type") }
            ChoiceBox {
                objectName: "vcardBusinessType"
                value: page.ctl ? page.ctl.businessScene : ""
                hint: Lt.text("ravu_card_kyc_business_type_hint")
                enabled: !!page.ctl && page.ctl.businessTypes.length > 0
                onTapped: choices.show("business", page.ctl.businessTypes, page.ctl.businessScene)
            }
            Item { width: 1; height: 4 }
            Label { textFormat: Text.PlainText; text: Lt.text("ravu_card_kyc__distribution_region") }
            ChoiceBox {
                objectName: "vcardRegion"
                value: page.ctl ? page.ctl.cardArea : ""
                hint: Lt.text("ravu_card_kyc__distribution_region_hint")
                // Without a business type there are no regions to offer: say which comes first.
                onTapped: page.ctl.businessScene === "" ? page.ctl.sayBusinessTypeFirst()
                                                         : choices.show("region", page.ctl.regions, page.ctl.cardArea)
            }
            Item { width: 1; height: 4 }
            Label { textFormat: Text.PlainText; text: Lt.text("email") }
            InputField {
                id: emailField
                objectName: "vcardEmail"
                width: parent.width
                enabled: page.ctl ? page.ctl.emailEditable : false
                hintText: Lt.text("ravu_card_input_email_hint")
                onTextChanged: if (page.ctl && page.ctl.email !== emailField.text) page.ctl.email = emailField.text
            }
            Item { width: 1; height: 4 }
            Label { textFormat: Text.PlainText; text: Lt.text("kyc_verify_birthday") }
            ChoiceBox {
                objectName: "vcardBirthday"
                value: page.ctl ? page.ctl.birthdayText : ""
                hint: Lt.text("kyc_verify_birthday_hint")
                showArrow: false
                onTapped: datePicker.open()
            }
            // The form ends with a 32 space and Submit (the column's spacing is part of the 32).
            Item { width: 1; height: 32 - 2 * form.spacing }
            KycPillButton {
                objectName: "vcardSubmit"
                width: parent.width
                enabled: page.ctl ? page.ctl.canSubmit : false
                label: Lt.text("submit")
                onPressed: page.ctl.submit()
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

    // The business type or region list over the page; a tap outside closes it.
    Item {
        id: choices
        objectName: "vcardChoices"
        parent: page.scaffold
        property string kind
        property var options: []
        property string current
        anchors.fill: parent
        visible: false
        z: 100

        function show(k, list, value) { choices.kind = k; choices.options = list; choices.current = value; choices.visible = true }

        Rectangle {
            anchors.fill: parent
            color: AppTheme.colors.paletteBlackA40
            MouseArea { anchors.fill: parent; onClicked: choices.visible = false }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: page.height * 0.46
            radius: 12
            color: AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: AppTheme.colors.borderDefault
            MouseArea { anchors.fill: parent }
            StyledText {
                id: sheetTitle
                x: 16
                y: 16
                text: choices.kind === "business" ? Lt.text("ravu_card_kyc_business_type") : Lt.text("ravu_card_kyc__distribution_region")
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
            ListView {
                id: list
                objectName: "vcardChoiceList"
                x: 16
                y: sheetTitle.y + sheetTitle.height + 8
                width: parent.width - 32
                height: parent.height - y - 16
                clip: true
                model: choices.options
                delegate: Item {
                    required property string modelData
                    required property int index
                    objectName: "vcardChoice" + index
                    width: ListView.view.width
                    readonly property bool chosen: modelData === choices.current
                    height: 56
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData
                        color: parent.chosen ? "#00ADCB" : AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        visible: parent.chosen
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "assets/image/svg/icon_sheet_select.svg"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            choices.visible = false
                            if (choices.kind === "business") page.ctl.selectBusinessType(parent.index)
                            else page.ctl.selectRegion(parent.index)
                        }
                    }
                }
            }
        }
    }
}
