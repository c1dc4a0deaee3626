import QtQuick
import App

// A coin of the exchange, 24 across: USDQ's picture, MVT's own, any other the first letter in a circle.
Item {
    id: root
    property string currency
    readonly property string code: root.currency.toLowerCase()

    width: ScreenUtil.w(24)
    height: ScreenUtil.w(24)
    ExImage {
        visible: root.code === "usdq"
        anchors.fill: parent
        name: "icon_usdq"
    }
    ThemedImage {
        visible: root.code === "mvt"
        anchors.fill: parent
        source: "assets/image/svg/ai_coin_mvt.svg"
    }
    Rectangle {
        visible: root.code !== "usdq" && root.code !== "mvt"
        anchors.fill: parent
        radius: width / 2
        color: AppTheme.colors.bgGrey
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.currency.length > 0 ? root.currency.charAt(0).toUpperCase() : ""
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
        }
    }
}
