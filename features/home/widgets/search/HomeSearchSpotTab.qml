import QtQuick
import App
import App.features.home

// Every spot result.
HomeSearchMarketTab {
    objectName: "homeSearchSpotTab"
    future: false
}
