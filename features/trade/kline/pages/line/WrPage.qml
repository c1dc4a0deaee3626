import QtQuick
import App
import App.features.trade

// The WR parameter page.
IndicatorParamsPage {
    kind: "wr"
}
