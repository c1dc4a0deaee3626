import QtQuick
import App
import App.features.trade

// The symbol picker's list of one spot plate.
SelectMarketSymbolListPage {
}
