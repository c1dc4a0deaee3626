import QtQuick
import App

// The market page's spot tab: the spot plate sub-tab of the plate "All".
MarketSpotPlateSubTab {
    keyName: "marketSpotList"
}
