import QtQuick
import App

// The spot favourites under the market page's favourites tab.
MarketSymbolListPage {
    keyName: "marketStarSpotList"
}
