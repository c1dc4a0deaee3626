import QtQuick
import App
import App.features.trade

// The symbol picker's futures tab: the futures plate sub-tab of the plate "All".
SelectMarketSymbolFuturePlateSubTab {
    keyName: "select_market_symbol_dialog_future_plate"
    visibilityKey: "select_market_symbol_dialog_future_plate_all_tab"
}
