import QtQuick
import App

// The calculator tab of the liquidation price of a position.
FuturesCalculatorTab {
    objectName: "futuresCalculatorForcePricePage"
    calculator: 2
}
