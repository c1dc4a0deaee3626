import QtQuick
import App

// The list of one spot plate: its rows under the sort header, live while shown.
MarketSymbolListPage {
}
