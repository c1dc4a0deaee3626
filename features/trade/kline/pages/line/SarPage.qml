import QtQuick
import App

// The SAR parameter page.
IndicatorParamsPage {
    kind: "sar"
}
