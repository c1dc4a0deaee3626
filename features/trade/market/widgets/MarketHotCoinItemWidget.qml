import QtQuick
import App
import App.features.trade

// One row of the home hot-coin card: round logo and base currency, price over its fiat value,
// change box. A tap opens the pair's chart.
MarketUiItemRow {
    id: root

    property string symbol
    property string baseText
    property string iconUrl
    property string priceText
    property string fiatText
    property string changeText
    property int changeSign: 0

    signal tapped(string symbol)

    objectName: "marketHotCoinItem_" + root.symbol
    rowHeight: ScreenUtil.h(64)

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped(root.symbol)
    }

    leftCell: Row {
        spacing: ScreenUtil.w(8)
        MarketCoinLogo { anchors.verticalCenter: parent.verticalCenter; url: root.iconUrl }
        Text {
            objectName: "baseText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.baseText.toUpperCase()
            color: AppTheme.colors.white78
            font.family: AppTheme.fontFamily
            font.weight: Font.DemiBold
            font.pointSize: ScreenUtil.spFont(16)
        }
    }
    middleCell: Column {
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
            color: AppTheme.colors.emptyGrey
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(12)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: ScreenUtil.spFont(12)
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
