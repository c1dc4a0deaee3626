import QtQuick
import App
import App.features.trade

// The futures favourites under the market page's favourites tab.
MarketSymbolListPage {
    keyName: "marketStarFutureList"
    visibilityKey: "market_page_star_future_sravu_tab"
}
