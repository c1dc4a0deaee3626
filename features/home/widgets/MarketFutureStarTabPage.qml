import QtQuick
import App
import App.features.home
import App.features.trade

// The home card's futures favourites: the full sort header, the first six futures rows and
// "View More", or proposals while there are none.
Item {
    id: root

    property HomeMarketController market: null
    readonly property bool hasStars: root.market !== null && root.market.model.count > 0

    signal more()

    objectName: "marketFutureStarTabPage"
    implicitHeight: root.hasStars ? list.implicitHeight : proposals.implicitHeight

    Column {
        id: list
        visible: root.hasStars
        width: root.width
        MarketSymbolSortHeaderWidget {
            width: list.width
            sortController: root.market ? root.market.sortControllerFor("HomeFutureStarTag") : null
        }
        Repeater {
            model: root.hasStars ? root.market.model : null
            delegate: FutureMarketSymbolItemWidget {
                required property int index
                required symbol
                required baseText
                required quoteText
                required isPerpetual
                required volumeText
                required priceText
                required fiatText
                required changeText
                required changeSign
                visible: index < 6
                width: list.width
                onTapped: root.market.openSymbol(index)
            }
        }
        ViewMarketButton {
            objectName: "marketCardMore"
            width: list.width
            margin: 16
            title: Lt.text("finance_display_more")
            onTap: root.more()
        }
    }
    MarketStarRecommendPanel {
        id: proposals
        visible: !root.hasStars
        width: root.width
        market: root.market
        future: true
    }
}
