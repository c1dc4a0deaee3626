import QtQuick
import App

// The WR parameter page.
IndicatorParamsPage {
    kind: "wr"
}
