import QtQuick
import App
import App.features.trade

// The trading rules of the contract on the K-line page, with the insurance fund and, for a
// perpetual contract, the funding rate counting down to the next funding.
Flickable {
    id: root
    objectName: "futuresInformationTabPageTradingRules"
    property string symbol: ""
    property int marketType: 2
    readonly property FuturesInformationTradingRulesState rulesState: rules
    // 16 after every row, the last one too, then 10 at the bottom.
    contentHeight: column.y + column.height + 16 + 10
    clip: true
    FuturesInformationTradingRulesState { id: rules }
    Component.onCompleted: { rules.marketType = root.marketType; rules.symbol = root.symbol; rules.start() }

    Column {
        id: column
        objectName: "tradingRulesColumn"
        x: 16
        y: 20
        width: root.width - 32
        spacing: 16
        Repeater {
            model: rules.rows
            delegate: FuturesInforsTitleValue {
                required property var modelData
                required property int index
                width: column.width
                ruleStyles: true
                // The cap/floor ratio and the two order limits wrap in a 200-wide box.
                titleBoxWidth: index >= 3 && index <= 5 ? 200 : -1
                title: modelData.title
                value: modelData.value
                tip: modelData.tip
                valueName: "infoRule_" + index
                onTipTapped: rules.showTip(tip)
            }
        }
        FuturesInforsTitleValue {
            visible: rules.ifShowFeeTime
            width: column.width
            ruleStyles: true
            title: Lt.text("funds_rate_time")
            value: rules.fundsRateTime
            valueName: "infoFundsRateTime"
        }
    }
}
