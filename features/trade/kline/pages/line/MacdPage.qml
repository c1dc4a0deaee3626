import QtQuick
import App

// The MACD parameter page.
IndicatorParamsPage {
    kind: "macd"
}
