import QtQuick
import App

// A futures row of the symbol picker, 64 high: star, pair (match tinted) over its contract tag,
// price over change. Shaded when it is the opener's current symbol.
Rectangle {
    id: root

    property string symbol
    property string baseText
    property string quoteText
    property bool hasSpans: false
    property string pairRich
    property bool isPerpetual: true
    property string priceText
    property string changeText
    property int changeSign: 0
    property bool isStar: false
    property bool checked: false

    signal tapped(string symbol)
    signal starTapped(string symbol)

    readonly property color tagColor: AppTheme.isDarkMode ? "#7FE9FA" : "#00BDDE"

    objectName: "selectMarketFutureSymbolItem_" + root.symbol
    implicitWidth: parent ? parent.width : ScreenUtil.w(375)
    implicitHeight: ScreenUtil.h(64)
    color: root.checked ? AppTheme.colors.pageTertiary : "transparent"

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped(root.symbol)
    }

    Row {
        x: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.w(8)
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
                width: parent.width + ScreenUtil.w(10)
                height: parent.height + ScreenUtil.h(24)
                onTap: root.starTapped(root.symbol)
            }
        }
        // The contract tag sits straight under the pair.
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "pairText"
                textFormat: root.hasSpans ? Text.RichText : Text.PlainText
                text: root.hasSpans ? SafeMarkup.styled(root.pairRich) : root.baseText + root.quoteText
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.spFont(16)
            }
            Rectangle {
                objectName: "contractTypeTag"
                width: tag.implicitWidth + ScreenUtil.w(8)
                height: tag.implicitHeight + ScreenUtil.h(2)
                radius: ScreenUtil.r(2)
                color: Qt.rgba(root.tagColor.r, root.tagColor.g, root.tagColor.b, 0.15)
                Text {
                    id: tag
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: root.isPerpetual ? Lt.text("futures_perpetual") : Lt.text("futures_delivery")
                    color: root.tagColor
                    font.family: AppTheme.fontFamily
                    font.weight: Font.Medium
                    font.pointSize: ScreenUtil.spFont(10)
                }
            }
        }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.h(2)
        Text {
            anchors.right: parent.right
            objectName: "priceText"
            textFormat: Text.PlainText
            text: root.priceText
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.spFont(16)
        }
        Text {
            anchors.right: parent.right
            objectName: "changeText"
            textFormat: Text.PlainText
            text: root.changeText
            // A flat contract takes the futures grey, not the spot row's tertiary one.
            color: ChangeColors.of(root.changeSign, AppTheme.colors.emptyGrey)
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.spFont(12)
        }
    }
}
