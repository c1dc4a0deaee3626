import QtQuick
import App

// The StochRSI parameter page.
IndicatorParamsPage {
    kind: "stochRSI"
}
