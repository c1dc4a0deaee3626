import QtQuick
import App
import App.features.trade

// The market page's futures tab: the futures plate sub-tab of the plate "All".
MarketFuturePlateSubTab {
    keyName: "marketFutureList"
}
