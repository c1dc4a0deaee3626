import QtQuick
import App

// Every futures result.
HomeSearchMarketTab {
    objectName: "homeSearchFutureTab"
    future: true
}
