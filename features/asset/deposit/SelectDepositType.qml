import QtQuick
import App
import App.features.asset

// "/deposit/type": what the two deposit kinds are.
BasePage {
    id: page
    objectName: "selectDepositType"
    property string routeName

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            title: Lt.text("ravu_select_deposit_type")
            backCallback: function() { Router.back() }
            action: Component {
                Row {
                    spacing: 8
                    ThemedImage {
                        width: 20
                        height: 20
                        source: "assets/ravu_images/asset/info.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: DepositServices.deposit().openHelp(false) }
                    }
                    ThemedImage {
                        width: 20
                        height: 20
                        source: "assets/ravu_images/asset/record.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: DepositServices.deposit().openRecords() }
                    }
                }
            }
        }
    }

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 12
        Repeater {
            model: [["ravu_deposit_crypto_currency", "ravu_transfer_crypto_from_wallet"], ["third_party_coin_buying", "ravu_third_buy_coin_desc"]]
            Rectangle {
                required property var modelData
                required property int index
                objectName: "depositTypeCard" + index
                width: parent ? parent.width : 0
                height: texts.implicitHeight + 32
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerPrimary
                Column {
                    id: texts
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 6
                    Text {
                        textFormat: Text.PlainText
                        text: Lt.text(modelData[0])
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    Text {
                        width: parent ? parent.width : 0
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: Lt.text(modelData[1])
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
            }
        }
    }
}
