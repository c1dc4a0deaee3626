import QtQuick
import App
import App.features.asset

// "/deposit/type": what the two deposit kinds are.
BasePage {
    id: page
    objectName: "selectDepositType"
    property string routeName

    appBar: Component {
        AppToolbar {
            objectName: "selectDepositTypeBar"
            title: Lt.text("ravu_select_deposit_type")
            rightIcons: [
                ToolbarIconData {
                    icon: "assets/ravu_images/asset/info.svg"
                    onTap: DepositServices.deposit().openHelp(false)
                },
                ToolbarIconData {
                    icon: "assets/ravu_images/asset/record.svg"
                    onTap: DepositServices.deposit().openRecords()
                }
            ]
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
