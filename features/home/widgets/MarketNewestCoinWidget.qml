import QtQuick
import App
import App.features.home
import App.features.trade

// The new-coin card: the change-sortable header over name and listing time, the first six new
// coins and "View More".
Column {
    id: root

    property HomeMarketController market: null
    property var model: root.market ? root.market.model : null

    signal more()

    objectName: "marketNewestCoinWidget"

    MarketPairInfoHeaderWidget {
        width: root.width
        nameTitle: Lt.text("name") + "/" + Lt.text("market_online_date")
        changeTitle: Lt.text("change")
        sortController: root.market ? root.market.sortControllerFor("HomeNewestSortTag") : null
    }
    Repeater {
        model: root.model
        delegate: MarketNewestCoinItemWidget {
            required property int index
            required symbol
            required baseText
            required iconUrl
            required listingDate
            required priceText
            required fiatText
            required changeText
            required changeSign
            visible: index < 6
            width: root.width
            onTapped: root.market.openSymbol(index)
        }
    }
    Item { width: 1; height: 24 }
    ViewMarketButton {
        objectName: "marketCardMore"
        width: root.width
        margin: 16
        title: Lt.text("finance_display_more")
        onTap: root.more()
    }
}
