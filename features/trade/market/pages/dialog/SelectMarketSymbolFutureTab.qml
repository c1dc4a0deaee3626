import QtQuick
import App

// The symbol picker's futures tab: the futures plate sub-tab of the plate "All".
SelectMarketSymbolFuturePlateSubTab {
    keyName: "select_market_symbol_dialog_future_plate"
}
