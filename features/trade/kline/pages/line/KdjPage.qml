import QtQuick
import App
import App.features.trade

// The KDJ parameter page.
IndicatorParamsPage {
    kind: "kdj"
}
