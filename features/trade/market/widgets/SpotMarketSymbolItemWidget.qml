import QtQuick
import App
import App.features.trade

// One spot row: pair and volume, price over its fiat value, change box. A search filters the rows but draws no
// highlight here (the symbol picker's rows do). Reads the roles of MarketSymbolListModel.
MarketUiItemRow {
    id: root

    property string symbol
    property string baseText
    property string quoteText
    property string volumeText
    property string priceText
    property string fiatText
    property string changeText
    property int changeSign: 0

    signal tapped(string symbol)

    objectName: "spotMarketSymbolItem_" + root.symbol
    rowHeight: ScreenUtil.h(48)

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped(root.symbol)
    }

    leftCell: Column {
        spacing: ScreenUtil.h(2)
        Item {
            width: ScreenUtil.w(110)
            height: pair.implicitHeight
            Text {
                id: pair
                objectName: "pairText"
                width: parent.width
                textFormat: Text.PlainText
                text: root.baseText + "/" + root.quoteText
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.spFont(14)
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: ScreenUtil.spFont(8)
            }
        }
        Text {
            objectName: "volumeText"
            textFormat: Text.PlainText
            text: root.volumeText
            color: AppTheme.colors.textSecondary
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(10)
        }
    }
    middleCell: Item {
        implicitHeight: price.implicitHeight + fiat.implicitHeight
        Text {
            id: price
            objectName: "priceText"
            anchors.right: parent.right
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
            id: fiat
            objectName: "fiatText"
            anchors.right: parent.right
            anchors.top: price.bottom
            width: parent.width
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            textFormat: Text.PlainText
            text: root.fiatText
            color: AppTheme.colors.textSecondary
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(10)
        }
    }
    rightCell: Item {
        implicitHeight: box.height
        MarketChangeBox {
            id: box
            anchors.right: parent.right
            text: root.changeText
            sign: root.changeSign
        }
    }
}
