import QtQuick
import App
import App.features.trade

// The spot favourites under the symbol picker's favourites tab.
SelectMarketSymbolListPage {
    keyName: "select_market_symbol_dialog_star_spot"
    visibilityKey: "select_market_symbol_dialog_star_spot_sravu_tab"
    gapAbove: false
}
