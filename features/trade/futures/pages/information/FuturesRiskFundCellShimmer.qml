import App
import App.features.trade

FuturesInforsShimmerRow {
    objectName: "futuresRiskFundCellShimmer"
    bars: [[120, 32], [93, 58]]
}
