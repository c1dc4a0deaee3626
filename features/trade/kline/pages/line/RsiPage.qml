import QtQuick
import App

// The RSI parameter page.
IndicatorParamsPage {
    kind: "rsi"
}
