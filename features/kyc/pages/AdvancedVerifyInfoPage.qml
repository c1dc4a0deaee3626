import QtQuick
import App

// "/kyc/kycAdvancedInfoPage": city, residential address and postal code of the address proof.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "kycAdvancedInfoPage"
    controllerType: "KycController"
    deleteOnClose: false

    appBar: Component { CommonAppBar { title: Lt.text("kyc_input_info") } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 12
        TipsMessage { width: parent.width; level: TipLevel.warn; message: Lt.text("kyc_info_tip") }
        Repeater {
            model: [{ "name": "kycCity", "label": "kyc_city", "hint": "please_input_city", "max": 100 },
                    { "name": "kycAddress", "label": "kyc_address_title", "hint": "kyc_address_hint", "max": 100 },
                    { "name": "kycPostalCode", "label": "kyc_post_code", "hint": "kyc_post_code_hint", "max": 20 }]
            Column {
                width: parent.width
                spacing: 8
                StyledText { text: Lt.text(modelData.label); color: AppTheme.colors.textPrimary }
                InputField {
                    objectName: modelData.name
                    width: parent.width
                    hintText: Lt.text(modelData.hint)
                    maxLength: modelData.max
                    keyboardType: "text"
                    textInputAction: "done"
                    onTextChanged: {
                        if (!page.ctl) return
                        if (index === 0) page.ctl.city = text
                        else if (index === 1) page.ctl.address = text
                        else page.ctl.postalCode = text
                    }
                }
            }
        }
    }
    XTextButton {
        objectName: "kycAdvancedNext"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 + ScreenUtil.bottomSafeInset
        x: 16
        width: parent.width - 32
        // Follows the controller's values, not what the fields show.
        enabled: page.ctl ? page.ctl.city !== "" && page.ctl.address !== "" && page.ctl.postalCode !== "" : false
        backgroundColor: AppTheme.colors.navigationTabSelectedColor
        disabledColor: AppTheme.colors.blackWhite50Opacity
        onPressed: page.ctl.nextFromAddressInfo()
        StyledText { text: Lt.text("next"); weight: "semiBold"; color: AppTheme.colors.textOnButton }
    }
}
