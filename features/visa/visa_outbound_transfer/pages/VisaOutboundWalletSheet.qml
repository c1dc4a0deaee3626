import QtQuick
import App
import App.features.visa

// The e-wallet picker of the recipient page: Alipay, then PayPal, the current one ticked. A tap
// answers the wallet type; the flow then switches the wallet and its receive currency.
Item {
    id: sheet
    objectName: "visaOutboundWalletSheet"
    readonly property QtObject flow: VisaOutboundServices.flow("")
    readonly property string current: sheet.flow ? sheet.flow.view.walletType || "ALIPAY" : "ALIPAY"
    width: parent ? parent.width : ScreenUtil.w(375)
    implicitHeight: rows.implicitHeight + 16
    height: implicitHeight

    Column {
        id: rows
        x: 16
        width: sheet.width - 32
        Repeater {
            model: [["ALIPAY", "visa_outbound_wallet_alipay", "assets/images/visa/icon_alipay.svg"],
                    ["PAYPAL", "visa_outbound_wallet_paypal", "assets/images/visa/icon_paypal.svg"]]
            Item {
                required property var modelData
                objectName: "visaOutboundWalletOption_" + modelData[0]
                width: rows.width
                height: ScreenUtil.h(56)
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    source: modelData[2]
                }
                Text {
                    x: 32
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: Lt.text(modelData[1])
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(16)
                }
                ThemedImage {
                    objectName: "visaOutboundWalletSelected_" + modelData[0]
                    visible: sheet.current === modelData[0]
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: "assets/ravu_images/asset/list-item-selected.svg"
                    tint: AppTheme.colors.brand
                }
                TapHandler { onTapped: Router.closeBottomSheet(modelData[0]) }
            }
        }
    }
}
