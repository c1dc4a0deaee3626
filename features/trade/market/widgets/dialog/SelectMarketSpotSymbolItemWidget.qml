import QtQuick
import App

// A spot row of the symbol picker: star, pair (match tinted), price over change. Shaded when it is
// the opener's current symbol.
Rectangle {
    id: root

    property string symbol
    property string baseText
    property string quoteText
    property bool hasSpans: false
    property string baseRich
    property string quoteRich
    property string priceText
    property string changeText
    property int changeSign: 0
    property bool isStar: false
    property bool checked: false

    signal tapped(string symbol)
    signal starTapped(string symbol)

    objectName: "selectMarketSpotSymbolItem_" + root.symbol
    implicitWidth: parent ? parent.width : ScreenUtil.w(375)
    implicitHeight: Math.max(ScreenUtil.h(52), figures.implicitHeight)
    color: root.checked ? AppTheme.colors.pageTertiary : "transparent"

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped(root.symbol)
    }

    Row {
        x: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.w(4)
        Item {
            width: ScreenUtil.w(24)
            height: ScreenUtil.w(24)
            anchors.verticalCenter: parent.verticalCenter
            SafeSvgAsset {
                anchors.fill: parent
                path: root.isStar ? "assets/ravu_images/home/favorite_on.svg" : "assets/ravu_images/home/favorite_off.svg"
            }
            CustomInkWell {
                objectName: "selectMarketStar_" + root.symbol
                x: -ScreenUtil.w(2)
                y: -ScreenUtil.h(12)
                width: parent.width + ScreenUtil.w(6)
                height: parent.height + ScreenUtil.h(24)
                onTap: root.starTapped(root.symbol)
            }
        }
        Text {
            objectName: "pairText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            text: SafeMarkup.styled((root.hasSpans ? root.baseRich : root.baseText)
                  + "<span style=\"font-size:" + Math.round(ScreenUtil.spFont(12)) + "pt; color:" + AppTheme.colors.textTertiary + "\">/"
                  + (root.hasSpans ? root.quoteRich : root.quoteText) + "</span>")
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.spFont(14)
        }
    }

    Column {
        id: figures
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        topPadding: ScreenUtil.h(5)
        bottomPadding: ScreenUtil.h(5)
        Text {
            anchors.right: parent.right
            objectName: "priceText"
            textFormat: Text.PlainText
            text: root.priceText
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.spFont(14)
        }
        Text {
            anchors.right: parent.right
            objectName: "changeText"
            textFormat: Text.PlainText
            text: root.changeText
            color: ChangeColors.of(root.changeSign)
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.spFont(12)
        }
    }
}
