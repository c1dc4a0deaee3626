import QtQuick
import App
import App.features.trade

// The calculator tab of the liquidation price of a position.
FuturesCalculatorTab {
    objectName: "futuresCalculatorForcePricePage"
    calculator: 2
}
