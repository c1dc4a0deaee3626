import QtQuick
import App

// The calculator tab of the close price that reaches a yield.
FuturesCalculatorTab {
    objectName: "futuresCalculatorTargetPage"
    calculator: 1
}
