import QtQuick
import App
import App.features.home

// Every futures result.
HomeSearchMarketTab {
    objectName: "homeSearchFutureTab"
    future: true
}
