import QtQuick
import App
import App.features.trade

// The placeholder row of the bills.
FuturesHistoryShimmerBars {
    objectName: "futuresBalanceBillsCellShimmer"
    bars: [[102, 108, 15, 11], [24, 81, 12, 13], [24, 52, 12, 13], [24, 85, 12, 13], [24, 72, 12, 13]]
}
