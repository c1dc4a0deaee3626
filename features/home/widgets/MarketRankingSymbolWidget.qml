import QtQuick
import App
import App.features.home
import App.features.trade

// A ranking card of the home market card: its header (the full sort header or the change-only one),
// the first six spot rows and "View More".
Column {
    id: root

    property HomeMarketController market: null
    property var model: root.market ? root.market.model : null
    property bool fullSortHeader: false
    property string title: Lt.text("market_pairs")
    property string tag

    signal more()

    objectName: "marketRankingSymbolWidget"

    MarketSymbolSortHeaderWidget {
        visible: root.fullSortHeader
        width: root.width
        sortController: root.market && root.fullSortHeader ? root.market.sortControllerFor("HomeSpotStarTag") : null
    }
    MarketPairInfoHeaderWidget {
        visible: !root.fullSortHeader
        width: root.width
        nameTitle: root.title
        sortController: root.market && !root.fullSortHeader ? root.market.sortControllerFor(root.tag) : null
    }
    Repeater {
        model: root.model
        delegate: SpotMarketSymbolItemWidget {
            required property int index
            required symbol
            required baseText
            required quoteText
            required volumeText
            required priceText
            required fiatText
            required changeText
            required changeSign
            visible: index < 6
            width: root.width
            onTapped: root.market.openSymbol(index)
        }
    }
    ViewMarketButton {
        objectName: "marketCardMore"
        width: root.width
        margin: 16
        title: Lt.text("finance_display_more")
        onTap: root.more()
    }
}
