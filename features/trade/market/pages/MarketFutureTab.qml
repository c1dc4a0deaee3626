import QtQuick
import App

// The market page's futures tab: the futures plate sub-tab of the plate "All".
MarketFuturePlateSubTab {
    keyName: "marketFutureList"
}
