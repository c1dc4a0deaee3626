import QtQuick
import App

// The symbol picker's list of one futures plate.
SelectMarketSymbolListPage {
}
