import QtQuick
import App

// The symbol picker's list of one spot plate.
SelectMarketSymbolListPage {
}
