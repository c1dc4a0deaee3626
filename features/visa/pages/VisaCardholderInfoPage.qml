import QtQuick
import App
import App.features.visa

// "/ravu/visa/create/card" and, with flag, "/ravu/visa/physical/order": the cardholder form. The
// physical card's page adds two tips: the name is printed on the card, the address receives it.
BasePage {
    id: page
    objectName: flag ? "visaPhysicalCardInfoPage" : "visaCardholderInfoPage"
    property var routeArguments
    property bool flag: false
    readonly property QtObject form: VisaServices.cardholderInfo(page, page.routeArguments || ({}))

    appBar: Component {
        CommonAppBar {
            title: Lt.text("kyc_input_info")
            backCallback: function() { Router.back() }
        }
    }

    Connections {
        target: page.form
        function onInputsLoaded(inputs) {
            firstName.text = inputs.firstName
            lastName.text = inputs.lastName
            province.text = inputs.province
            city.text = inputs.city
            address.text = inputs.address
            postcode.text = inputs.postcode
        }
    }

    component Heading: Text {
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(16)
        font.weight: Font.Bold
    }
    component FieldLabel: Text {
        textFormat: Text.PlainText
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
    }
    component TipIcon: ExImage {
        property var tapAction
        name: "icon_visa_physical_tip"
        width: ScreenUtil.w(20)
        height: ScreenUtil.w(20)
        visible: page.flag
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: parent.tapAction() }
    }
    component ChoiceRow: Rectangle {
        id: choice
        property string label
        property string value
        property string flagUrl: ""
        property bool country: true
        property string icon: "assets/ravu_images/common/icon-arrow-down.svg"
        signal tapped()
        width: parent.width
        height: 48
        radius: 8
        color: AppTheme.colors.cardBg1
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            NetWorkImage {
                id: flag
                objectName: choice.objectName + "Flag"
                visible: choice.country
                width: ScreenUtil.w(20)
                height: ScreenUtil.w(20)
                radius: width / 2
                url: choice.flagUrl
                placeholder: Component { Rectangle { width: flag.width; height: flag.height; radius: flag.radius; color: ImageLoader.emptyCountry(flag).color } }
            }
            Text {
                textFormat: Text.PlainText
                text: choice.value
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
            }
        }
        SafeSvgAsset {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: choice.icon
            colorFilter: AppTheme.colors.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: choice.tapped() }
    }
    component Field: Column {
        id: fieldColumn
        property string label
        property string hint
        property string field
        property alias text: input.text
        property alias input: input
        width: parent.width
        spacing: 8
        FieldLabel { text: fieldColumn.label }
        InputField {
            id: input
            objectName: "visaHolder_" + fieldColumn.field
            width: parent.width
            hintText: fieldColumn.hint
            onChanged: function(text) { if (page.form) page.form.setInput(fieldColumn.field, text) }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 16
            width: page.width - 32
            spacing: 14
            topPadding: 12

            Heading { text: Lt.text("visa_detail_1") }
            FieldLabel { text: Lt.text("ravu_card_verify_country") }
            ChoiceRow {
                objectName: "visaHolderNationality"
                value: page.form ? page.form.selectCountryName : ""
                flagUrl: page.form ? page.form.selectCountryFlag : ""
                onTapped: page.form.onSelectNationality()
            }
            Row {
                spacing: 6
                FieldLabel { text: Lt.text("kyc_verify_name") }
                TipIcon { objectName: "visaHolderNameTip"; tapAction: function() { nameTip.visible = true } }
            }
            Field { id: firstName; field: "firstName"; label: ""; hint: Lt.text("kyc_verify_name_hint") }
            Field { id: lastName; field: "lastName"; label: Lt.text("kyc_verify_lastname"); hint: Lt.text("kyc_verify_lastname_hint") }
            FieldLabel { text: Lt.text("kyc_verify_birthday") }
            ChoiceRow {
                objectName: "visaHolderBirth"
                value: page.form && page.form.birthText.length > 0 ? page.form.birthText : Lt.text("str_im_gender_select")
                country: false
                icon: "assets/ravu_images/kyc/ic-date-select.svg"
                onTapped: page.form.pickBirth()
            }
            Item { width: 1; height: 4 }
            Row {
                spacing: 6
                Heading { text: Lt.text("visa_address_1") }
                TipIcon { objectName: "visaHolderAddressTip"; tapAction: function() { addressTip.visible = true } }
            }
            FieldLabel { text: Lt.text("visa_country") }
            ChoiceRow {
                objectName: "visaHolderCountry"
                value: page.form ? page.form.selectCountryRegionName : ""
                flagUrl: page.form ? page.form.selectCountryRegionFlag : ""
                onTapped: page.form.onSelectCountry()
            }
            Field { id: province; field: "province"; label: Lt.text("visa_province"); hint: Lt.text("visa_province_1") }
            Field { id: city; field: "city"; label: Lt.text("kyc_city"); hint: Lt.text("please_input_city") }
            Field { id: address; field: "address"; label: Lt.text("ravu_card_detail_address"); hint: Lt.text("ravu_card_detail_address_tip") }
            Field { id: postcode; field: "postcode"; label: Lt.text("kyc_post_code"); hint: Lt.text("kyc_post_code_hint") }
            Item { width: 1; height: 8 }
            Rectangle {
                objectName: "visaHolderSubmit"
                width: parent.width
                height: 46
                radius: 23
                color: AppTheme.colors.btnPrimary
                Text {
                    anchors.centerIn: parent
                    text: Lt.text("submint")
                    color: AppTheme.colors.textOnBtn
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Medium
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.form.submit({ "firstName": firstName.text, "lastName": lastName.text, "province": province.text,
                                                  "city": city.text, "address": address.text, "postcode": postcode.text })
                }
            }
        }
    }

    component TipDialog: Rectangle {
        id: tip
        property string message
        anchors.fill: parent
        visible: false
        color: "#80000000"
        MouseArea { anchors.fill: parent; onClicked: tip.visible = false }
        Rectangle {
            objectName: tip.objectName + "Card"
            anchors.centerIn: parent
            width: parent.width - 64
            height: tipText.implicitHeight + 40
            radius: ScreenUtil.r(12)
            color: AppTheme.colors.bgCommonPrimary
            // Only a tap outside the card closes it.
            MouseArea { anchors.fill: parent }
            Text {
                id: tipText
                x: 20; y: 20
                width: parent.width - 40
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: tip.message
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
            }
        }
    }
    // Over the whole window, app bar included, so any tap outside the card closes the tip.
    TipDialog { id: nameTip; objectName: "visaHolderNameTipDialog"; parent: page.Window.contentItem ? page.Window.contentItem : page; z: 1000; message: Lt.text("visa_name_tip") }
    TipDialog { id: addressTip; objectName: "visaHolderAddressTipDialog"; parent: page.Window.contentItem ? page.Window.contentItem : page; z: 1000; message: Lt.text("visa_address_tip") }
}
