import App

FuturesInforsShimmerRow {
    objectName: "futuresRiskFundCellShimmer"
    bars: [[120, 32], [93, 58]]
}
