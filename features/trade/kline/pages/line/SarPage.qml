import QtQuick
import App
import App.features.trade

// The SAR parameter page.
IndicatorParamsPage {
    kind: "sar"
}
