import QtQuick
import App
import App.features.home

// The home card's spot favourites: the sortable list of the first six, or proposals while there are none.
Item {
    id: root

    property HomeMarketController market: null
    readonly property bool hasStars: root.market !== null && root.market.model.count > 0

    signal more()

    objectName: "marketSpotStarTabPage"
    implicitHeight: root.hasStars ? list.implicitHeight : proposals.implicitHeight

    MarketRankingSymbolWidget {
        id: list
        visible: root.hasStars
        width: root.width
        market: root.market
        fullSortHeader: true
        tag: "HomeSpotStarTag"
        onMore: root.more()
    }
    MarketStarRecommendPanel {
        id: proposals
        visible: !root.hasStars
        width: root.width
        market: root.market
    }
}
