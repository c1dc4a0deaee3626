import QtQuick
import App

// The calculator tab of the profit and loss of a trade.
FuturesCalculatorTab {
    objectName: "futuresCalculatorProfitPage"
    calculator: 0
}
