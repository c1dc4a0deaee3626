import QtQuick
import App
import App.features.trade

// The leverage tiers of the contract on the K-line page, loaded once.
ListView {
    id: root
    objectName: "futuresInformationTabPageRiskLimits"
    property string symbol: ""
    property int marketType: 2
    clip: true
    FuturesInformationRiskLimitsState { id: limits }
    Component.onCompleted: { limits.marketType = root.marketType; limits.symbol = root.symbol; limits.start() }
    model: limits.rows
    delegate: RiskLimitListItemWidget {
        required property var modelData
        width: ListView.view.width
        position: modelData.position
        positionUnit: ""
        tier: modelData.tier
        leverage: modelData.leverage
        range: modelData.range
        rate: modelData.rate
        listState: limits
    }
}
