import QtQuick
import App
import App.features.trade

// The market page's spot tab: the spot plate sub-tab of the plate "All".
MarketSpotPlateSubTab {
    keyName: "marketSpotList"
    visibilityKey: "market_page_spot_plate_all_tab"
    followsForeground: true
}
