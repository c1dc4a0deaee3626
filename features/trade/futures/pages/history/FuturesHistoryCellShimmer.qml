import QtQuick
import App
import App.features.trade

// The placeholder row of the order lists.
FuturesHistoryShimmerBars {
    objectName: "futuresHistoryCellShimmer"
    bars: [[102, 108, 15, 11], [59, 60, 13, 20], [24, 110, 12, 13], [24, 106.5, 12, 13]]
}
