import QtQuick
import App
import App.features.trade

// The MACD parameter page.
IndicatorParamsPage {
    kind: "macd"
}
