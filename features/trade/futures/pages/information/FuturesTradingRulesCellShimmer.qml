import App

FuturesInforsShimmerRow {
    objectName: "futuresTradingRulesCellShimmer"
    inset: 10
    bars: [[96, 67]]
}
