import QtQuick
import App
import App.features.trade

// The RSI parameter page.
IndicatorParamsPage {
    kind: "rsi"
}
