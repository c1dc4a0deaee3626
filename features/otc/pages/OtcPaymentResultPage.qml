import QtQuick
import App
import App.features.otc

// "/ravu/otc/payment/result/page": the provider's verdict on a payment made in the web view.
BasePage {
    id: page
    objectName: "otcPaymentResultPage"
    property string routeName
    property var routeArguments
    readonly property QtObject ctl: OtcServices.paymentResult(page, page.routeArguments === undefined ? null : page.routeArguments)

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            backCallback: function() { Router.back() }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 14
        ExImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 88
            name: page.ctl.isSuccess ? "icon_otc_buy_success" : "icon_otc_error_success"
        }
        Text {
            objectName: "otcResultTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: Lt.text(page.ctl.isSuccess ? "ravu_card_pay_success" : "payment_failed")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.Bold
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: Lt.text(page.ctl.isSuccess ? "payment_success_check_spot" : "payment_failed_contact_support")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
        }
        Text {
            objectName: "otcResultEmail"
            visible: !page.ctl.isSuccess
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: page.ctl.failSupportEmail
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Bold
        }
        XTextButton {
            objectName: "otcResultDone"
            width: parent.width
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.back()
            Text {
                text: Lt.text("finish")
                color: AppTheme.colors.textOnButton
                font.pointSize: ScreenUtil.spFont(15)
            }
        }
    }
}
