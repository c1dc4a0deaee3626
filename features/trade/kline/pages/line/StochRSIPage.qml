import QtQuick
import App
import App.features.trade

// The StochRSI parameter page.
IndicatorParamsPage {
    kind: "stochRSI"
}
