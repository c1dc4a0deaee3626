import QtQuick
import App
import App.features.trade

// The spot favourites under the market page's favourites tab.
MarketSymbolListPage {
    keyName: "marketStarSpotList"
    visibilityKey: "market_page_star_spot_sravu_tab"
}
