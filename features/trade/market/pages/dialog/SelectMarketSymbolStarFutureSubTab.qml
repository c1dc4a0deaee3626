import QtQuick
import App
import App.features.trade

// The futures favourites under the symbol picker's favourites tab.
SelectMarketSymbolListPage {
    keyName: "select_market_symbol_dialog_star_future"
    visibilityKey: "select_market_symbol_dialog_star_future_sravu_tab"
    gapAbove: false
}
