import QtQuick
import App
import App.features.home
import App.features.trade

// Proposed favourites while a favourites list is empty: a two-column grid of pairs to mark and
// "Add to Favorites", which stores the marked ones.
Column {
    id: root

    property HomeMarketController market: null
    property bool future: false
    readonly property var items: root.market ? (root.future ? root.market.futureRecommendList : root.market.spotRecommendList) : []

    objectName: root.future ? "marketFutureRecommend" : "marketSpotRecommend"
    spacing: 16

    Grid {
        id: grid
        x: 16
        columns: 2
        columnSpacing: 11
        rowSpacing: 11
        Repeater {
            model: root.items
            Rectangle {
                required property var modelData
                objectName: "homeRecommendItem_" + modelData.symbol
                width: (root.width - 32 - 11) / 2
                height: 50
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.right: mark.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: parent.modelData.pairText
                    elide: Text.ElideRight
                    color: AppTheme.colors.textPrimary
                    font.family: AppTheme.fontFamily
                    font.weight: Font.Medium
                    font.pointSize: ScreenUtil.pxFont(14)
                }
                SafeSvgAsset {
                    id: mark
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    path: parent.modelData.checked ? "assets/ravu_images/icon-favorites-checked.svg"
                                                   : "assets/ravu_images/icon-favorites-unchecked.svg"
                }
                CustomInkWell {
                    anchors.fill: parent
                    onTap: root.market.toggleRecommend(root.future, parent.modelData.symbol)
                }
            }
        }
    }
    ViewMarketButton {
        objectName: root.objectName + "Add"
        width: root.width
        margin: 16
        title: Lt.text("market_add_custom_choose")
        onTap: root.market.addRecommendedStars(root.future)
    }
}
