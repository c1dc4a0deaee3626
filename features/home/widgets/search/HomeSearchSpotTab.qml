import QtQuick
import App

// Every spot result.
HomeSearchMarketTab {
    objectName: "homeSearchSpotTab"
    future: false
}
