import QtQuick
import App
import App.features.trade

// The calculator tab of the close price that reaches a yield.
FuturesCalculatorTab {
    objectName: "futuresCalculatorTargetPage"
    calculator: 1
}
