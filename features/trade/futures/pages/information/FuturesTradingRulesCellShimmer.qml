import App
import App.features.trade

FuturesInforsShimmerRow {
    objectName: "futuresTradingRulesCellShimmer"
    inset: 10
    bars: [[96, 67]]
}
