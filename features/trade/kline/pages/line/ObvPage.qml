import QtQuick
import App
import App.features.trade

// The OBV parameter page.
IndicatorParamsPage {
    kind: "obv"
}
