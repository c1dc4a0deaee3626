import QtQuick
import App
import App.features.trade

// One row of the home new-coin card: round logo, base currency over its listing date, price over
// its fiat value, change box. A tap opens the pair's chart.
MarketUiItemRow {
    id: root

    property string symbol
    property string baseText
    property string iconUrl
    property string listingDate: "--"
    property string priceText
    property string fiatText
    property string changeText
    property int changeSign: 0

    signal tapped(string symbol)

    objectName: "marketNewestCoinItem_" + root.symbol
    rowHeight: ScreenUtil.h(64)

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped(root.symbol)
    }

    leftCell: Row {
        spacing: ScreenUtil.w(9)
        MarketCoinLogo { anchors.verticalCenter: parent.verticalCenter; url: root.iconUrl }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.h(2)
            Text {
                objectName: "baseText"
                textFormat: Text.PlainText
                text: root.baseText.toUpperCase()
                color: AppTheme.colors.white78
                font.family: AppTheme.fontFamily
                font.weight: Font.DemiBold
                font.pointSize: ScreenUtil.spFont(16)
            }
            Text {
                objectName: "listingDate"
                textFormat: Text.PlainText
                text: root.listingDate
                color: "#808080"
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
    }
    middleCell: Column {
        spacing: ScreenUtil.h(2)
        Text {
            objectName: "priceText"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: root.priceText
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.spFont(14)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: ScreenUtil.spFont(12)
        }
        Text {
            objectName: "fiatText"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: root.fiatText
            color: AppTheme.colors.textTertiary
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(12)
            lineHeightMode: Text.FixedHeight
            lineHeight: 1.333 * ScreenUtil.fontPixels(font)
            elide: Text.ElideLeft
        }
    }
    rightCell: Item {
        implicitHeight: box.height
        MarketChangeBox {
            id: box
            anchors.right: parent.right
            height: ScreenUtil.h(28)
            text: root.changeText
            sign: root.changeSign
            textColor: AppTheme.colors.textWhiteStatic
            textWeight: Font.Normal
            textSize: 14
        }
    }
}
