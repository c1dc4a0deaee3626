import QtQuick
import App

// The BOLL parameter page.
IndicatorParamsPage {
    kind: "boll"
}
