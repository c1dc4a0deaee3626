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
    // Tiers are separated by a line; none follows the last.
    delegate: Column {
        required property var modelData
        required property int index
        width: ListView.view.width
        RiskLimitListItemWidget {
            width: parent.width
            position: modelData.position
            positionUnit: ""
            tier: modelData.tier
            leverage: modelData.leverage
            range: modelData.range
            rate: modelData.rate
            listState: limits
        }
        Rectangle {
            objectName: "riskLimitSeparator_" + index
            visible: index < root.count - 1
            width: parent.width
            height: 1
            color: AppTheme.colors.dividerColor
        }
    }
}
