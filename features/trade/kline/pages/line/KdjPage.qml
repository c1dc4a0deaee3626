import QtQuick
import App

// The KDJ parameter page.
IndicatorParamsPage {
    kind: "kdj"
}
