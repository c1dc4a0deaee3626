import App

FuturesInforsShimmerRow {
    objectName: "futuresRiskLimitsCellShimmer"
    bars: [[30, 40], [100, 45]]
}
