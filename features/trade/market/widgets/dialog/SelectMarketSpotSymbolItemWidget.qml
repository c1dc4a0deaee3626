import QtQuick
import App

// A spot row of the symbol picker: star, pair (match tinted), price over change. Shaded when it is
// the opener's current symbol.
Rectangle {
    id: root

    property string symbol
    /// The runs that draw the pair (the model's pairHighlightSpans): {text, highlighted, colorRole,
    /// fontSize, children}; a run without a colour or size keeps the row's own style.
    property var pairSpans: []
    property string priceText
    property string changeText
    property int changeSign: 0
    property bool isStar: false
    property bool checked: false

    signal tapped(string symbol)
    signal starTapped(string symbol)

    function spanMarkup(spans) {
        let out = ""
        for (let i = 0; spans && i < spans.length; ++i) {
            const s = spans[i]
            let inner = String(s.text || "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                        + root.spanMarkup(s.children)
            if (s.highlighted)
                inner = "<span style=\"background-color:#1a01bd8d\">" + inner + "</span>"
            if (s.colorRole || s.fontSize > 0)
                inner = "<span style=\"" + (s.fontSize > 0 ? "font-size:" + Math.round(ScreenUtil.spFont(s.fontSize)) + "pt; " : "")
                        + (s.colorRole ? "color:" + AppTheme.colors[s.colorRole] : "") + "\">" + inner + "</span>"
            out += inner
        }
        return out
    }

    objectName: "selectMarketSpotSymbolItem_" + root.symbol
    implicitWidth: parent ? parent.width : ScreenUtil.w(375)
    // As high as the star with its tap area, or the figures when they are taller.
    implicitHeight: Math.max(ScreenUtil.w(24) + 2 * ScreenUtil.h(12), figures.implicitHeight)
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
            text: SafeMarkup.styled(root.spanMarkup(root.pairSpans))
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
