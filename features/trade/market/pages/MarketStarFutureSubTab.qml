import QtQuick
import App

// The futures favourites under the market page's favourites tab.
MarketSymbolListPage {
    keyName: "marketStarFutureList"
}
