import QtQuick
import App

// The list of one futures plate: its rows under the sort header, live while shown.
MarketSymbolListPage {
}
