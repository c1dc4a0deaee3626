import QtQuick
import App
import App.features.visa

// "/ravu/visa/fund/details" (by link only): one card transaction.
BasePage {
    id: page
    objectName: "visaFundDetailsPage"
    property var routeArguments
    readonly property QtObject detail: VisaServices.fundDetails(page, page.routeArguments || ({}))

    appBar: Component {
        CommonAppBar {
            title: Lt.text("detail")
            backCallback: function() { Router.back() }
        }
    }

    Item {
        x: 16
        y: 24
        width: parent.width - 32
        height: 30
        Text { textFormat: Text.PlainText; text: Lt.text("ai_text_text_1e8dc2"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(13) }
        Text {
            objectName: "visaFundOrderId"
            anchors.right: parent.right
            textFormat: Text.PlainText
            text: page.detail.orderId
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(13)
            font.weight: Font.DemiBold
        }
    }
}
