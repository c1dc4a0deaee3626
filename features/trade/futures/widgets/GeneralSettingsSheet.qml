import QtQuick
import QtQuick.Layouts
import App

// "General settings" of a trade page: the spot entries, closed with the chosen entry's index
// (0 deposit, 1 transfer, 2 preferences, 3 fee rate, 4 favourite on/off).
Rectangle {
    id: root
    objectName: "generalSettingsSheet"
    property bool isFavourite: false
    /// The opener's unclaimed trading coupons; no spot entry shows it.
    property int couponCount: 0
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 40
    color: AppTheme.colors.pageSecondary
    radius: 12

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 0
        Text {
            Layout.bottomMargin: 12
            text: Lt.text("trade_general")
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.DemiBold
            color: AppTheme.colors.textPrimary
        }
        Repeater {
            model: [Lt.text("wallet_recharge"), Lt.text("transfer"), Lt.text("futures_preferences"), Lt.text("trade_fee"),
                    root.isFavourite ? Lt.text("cancel_favorites") : Lt.text("futures_favorites")]
            delegate: Item {
                required property int index
                required property string modelData
                objectName: "moreEntry" + index
                Layout.fillWidth: true
                height: 48
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData
                    font.pointSize: ScreenUtil.spFont(14)
                    color: AppTheme.colors.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: Router.back(index) }
            }
        }
    }
}
