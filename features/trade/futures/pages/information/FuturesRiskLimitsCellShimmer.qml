import App
import App.features.trade

FuturesInforsShimmerRow {
    objectName: "futuresRiskLimitsCellShimmer"
    bars: [[30, 40], [100, 45]]
}
