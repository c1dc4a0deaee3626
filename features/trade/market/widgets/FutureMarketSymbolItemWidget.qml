import QtQuick
import App
import App.features.trade

// One futures row: pair with its contract-type tag and volume, price over its fiat value, change box (neutral grey).
MarketUiItemRow {
    id: root

    property string symbol
    property string baseText
    property string quoteText
    property bool isPerpetual: true
    property string volumeText
    property string priceText
    property string fiatText
    property string changeText
    property int changeSign: 0

    readonly property color tagColor: AppTheme.isDarkMode ? "#7FE9FA" : "#00BDDE"

    signal tapped(string symbol)

    objectName: "futureMarketSymbolItem_" + root.symbol
    rowHeight: ScreenUtil.h(48)

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped(root.symbol)
    }

    leftCell: Column {
        spacing: ScreenUtil.h(2)
        // Pair, gap and tag shrink together to fit 120.
        Item {
            objectName: "pairTagBox"
            width: ScreenUtil.w(120)
            height: pairTag.height * pairTag.scale
            Row {
                id: pairTag
                spacing: ScreenUtil.w(4)
                transformOrigin: Item.TopLeft
                scale: pairTag.implicitWidth > ScreenUtil.w(120) ? ScreenUtil.w(120) / pairTag.implicitWidth : 1
                Text {
                    objectName: "pairText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.baseText + "/" + root.quoteText
                    color: AppTheme.colors.textPrimary
                    font.family: AppTheme.fontFamily
                    font.weight: Font.Medium
                    font.pointSize: ScreenUtil.spFont(14)
                }
                Rectangle {
                    objectName: "contractTypeTag"
                    anchors.verticalCenter: parent.verticalCenter
                    width: tag.implicitWidth + ScreenUtil.w(8)
                    height: tag.implicitHeight + ScreenUtil.h(2)
                    radius: ScreenUtil.r(2)
                    color: Qt.rgba(root.tagColor.r, root.tagColor.g, root.tagColor.b, 0.15)
                    Text { textFormat: Text.PlainText
                        id: tag
                        anchors.centerIn: parent
                        text: root.isPerpetual ? Lt.text("futures_perpetual") : Lt.text("futures_delivery")
                        color: root.tagColor
                        font.family: AppTheme.fontFamily
                        font.weight: Font.Medium
                        font.pointSize: ScreenUtil.spFont(10)
                    }
                }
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
            textFormat: Text.PlainText
            text: root.priceText
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.spFont(14)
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
            neutralColor: "#8E8D92"
        }
    }
}
