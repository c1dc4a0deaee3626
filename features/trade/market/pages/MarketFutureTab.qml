import QtQuick
import App
import App.features.trade

// The market page's futures tab: the futures plate sub-tab of the plate "All".
MarketFuturePlateSubTab {
    keyName: "marketFutureList"
    visibilityKey: "market_page_future_plate_all_tab"
    followsForeground: true
}
