import QtQuick
import App

// "/ravuCard/kyc/address": where the physical card is delivered; Submit sends the whole
// application, and on success the submitted page takes this page's place.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuCardKycAddressPage"
    controllerType: "RavuCardKycController"
    createController: false
    deleteOnClose: false

    appBar: Component { CommonAppBar { title: Lt.text("ravu_card_input_address") } }

    // The country page's answer becomes the delivery country; leaving it unchosen keeps the old one.
    function _handleSelectCountry() {
        if (page.ctl)
            page.ctl.selectCountry(3)
    }

    Flickable {
        objectName: "ravuKycAddressScroll"
        anchors.fill: parent
        anchors.bottomMargin: buttons.height
        // 8 below the last row, above the buttons.
        contentHeight: form.y + form.height + ScreenUtil.w(8)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: form
            objectName: "ravuKycAddressForm"
            x: ScreenUtil.w(16)
            y: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(12)
            StyledText { text: Lt.text("country_or_region"); pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textSecondary }
            RavuCardKycCountryBox {
                objectName: "ravuKycDeliveryCountry"
                countryName: page.ctl ? page.ctl.deliveryName : ""
                countryFlag: page.ctl ? page.ctl.deliveryFlag : ""
                onTapped: page._handleSelectCountry()
            }
            StyledText { width: parent.width; topPadding: ScreenUtil.w(8); text: Lt.text("ravu_card_detail_address"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
            TipsMessage { width: parent.width; level: "warn"; message: Lt.text("ravu_card_detail_address_tip") }
            RavuCardKycAddressRow {
                objectName: "ravuKycDelivery"
                width: parent.width
                ctl: page.ctl
                keys: ["deliveryCity", "deliveryLine3", "deliveryLine2"]
                values: page.ctl ? [page.ctl.formDeliveryCity, page.ctl.formDeliveryLine3, page.ctl.formDeliveryLine2] : []
            }
            RavuCardFormItemWidget {
                objectName: "ravuKycDeliveryLine1"
                width: parent.width
                subTitle: Lt.text("ravu_card_address_hint")
                maxLength: 100
                text: page.ctl ? (page.ctl.formDeliveryLine1 || "") : ""
                onEdited: function(t) { page.ctl.setField("deliveryLine1", t) }
            }
            RavuCardFormItemWidget {
                objectName: "ravuKycDeliveryPostalCode"
                width: parent.width
                title: Lt.text("kyc_post_code")
                subTitle: Lt.text("kyc_post_code_hint")
                maxLength: 20
                text: page.ctl ? (page.ctl.formDeliveryPostalCode || "") : ""
                onEdited: function(t) { page.ctl.setField("deliveryPostalCode", t) }
            }
        }
    }

    RavuCardKycButtonBar {
        id: buttons
        nextObjectName: "ravuKycSubmit"
        nextLabel: Lt.text("submit")
        nextEnabled: page.ctl ? page.ctl.canSubmit : false
        onNext: page.ctl.submitForm()
    }
}
