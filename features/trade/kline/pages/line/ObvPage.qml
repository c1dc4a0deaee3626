import QtQuick
import App

// The OBV parameter page.
IndicatorParamsPage {
    kind: "obv"
}
