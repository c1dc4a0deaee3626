import QtQuick
import App
import App.features.otc

// "/ravu/otc/select/crypto/page": the coin to buy and the fiat to pay with, then the provider.
BasePage {
    id: page
    objectName: "otcSelectCryptoPage"
    property string routeName
    property var routeArguments
    readonly property QtObject ctl: OtcServices.selectCrypto(page, page.routeArguments === undefined ? null : page.routeArguments)

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            backCallback: function() { Router.back() }
        }
    }

    component SelectBox: Column {
        id: box
        property string heading
        property var item: ({})
        signal tapped()
        width: parent ? parent.width : 0
        spacing: 8
        Text {
            textFormat: Text.PlainText
            text: box.heading
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
        }
        Rectangle {
            width: parent.width
            height: 56
            radius: 10
            color: AppTheme.colors.bgCommonSecondary
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                NetWorkImage {
                    id: icon
                    objectName: box.objectName + "Icon"
                    visible: (box.item.icon || "") !== ""
                    width: 32
                    height: 32
                    radius: 16
                    url: box.item.icon || ""
                    // While it loads and when it fails: the empty coin.
                    placeholder: ThemedImage { width: 32; height: 32; source: ImageLoader.emptyCoin(icon).source }
                }
                Rectangle {
                    visible: (box.item.icon || "") === ""
                    width: 32
                    height: 32
                    radius: 16
                    color: AppTheme.colors.bgCommonTertiary
                    UiIcon {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        name: "home_equity" // the set's coin
                        color: AppTheme.colors.textSecondary
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: box.item.name || ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.Medium
                }
            }
            ThemedImage {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: "assets/ravu_images/asset/caret_down.svg"
                tint: AppTheme.colors.textSecondary
            }
            TapHandler { onTapped: box.tapped() }
        }
    }

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 20
        Text {
            text: Lt.text("buy_crypto_select_coin")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(20)
            font.weight: Font.Bold
        }
        SelectBox {
            objectName: "otcCryptoBox"
            heading: Lt.text("buy_crypto_i_will_buy")
            item: page.ctl.selectedCrypto
            onTapped: page.ctl.openCryptoPicker()
        }
        SelectBox {
            objectName: "otcFiatBox"
            heading: Lt.text("buy_crypto_i_will_pay")
            item: page.ctl.selectedFiat
            onTapped: page.ctl.openFiatPicker()
        }
    }

    XTextButton {
        objectName: "otcBuyButton"
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        width: parent.width - 32
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: page.ctl.buy()
        Text {
            objectName: "otcBuyLabel"
            textFormat: Text.PlainText
            text: page.ctl.buyLabel
            color: AppTheme.colors.textOnButton
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.Medium
        }
    }
}
