import App
import App.features.trade

// The funding-rate tab's placeholder row: the height of a funding-rate cell.
FuturesInforsShimmerRow {
    objectName: "futuresFundingRateCellShimmer"
    inset: 12
    lineGap: 12
    bars: [[110, 0], [56, 60], [80, 64], [40, 120]]
}
