import App
import App.features.trade

FuturesInforsShimmerRow {
    objectName: "futuresTradingRulesCellShimmer"
    verticalInset: 10
    bars: [[96, 67]]
}
