import QtQuick
import App
import App.features.trade

// The BOLL parameter page.
IndicatorParamsPage {
    kind: "boll"
}
