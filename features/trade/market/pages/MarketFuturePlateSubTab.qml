import QtQuick
import App
import App.features.trade

// The list of one futures plate: its rows under the sort header, live while shown.
MarketSymbolListPage {
}
