import QtQuick
import App
import App.features.trade

// The calculator tab of the profit and loss of a trade.
FuturesCalculatorTab {
    objectName: "futuresCalculatorProfitPage"
    calculator: 0
}
