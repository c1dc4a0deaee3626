import QtQuick
import App
import App.features.trade

// The symbol picker's spot tab: the spot plate sub-tab of the plate "All".
SelectMarketSymbolSpotPlateSubTab {
    keyName: "select_market_symbol_dialog_spot_plate"
    visibilityKey: "select_market_symbol_dialog_spot_plate_all_tab"
}
