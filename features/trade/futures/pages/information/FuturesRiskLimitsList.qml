import QtQuick
import App
import App.features.trade

// Risk Limit: the contract's leverage tiers.
FuturesInforsListFrame {
    id: root
    objectName: "futuresRiskLimitsList"
    property int coinType: 2
    property string symbol: ""
    listState: FuturesRiskLimitsListState { id: listData }
    shimmer: Component { FuturesRiskLimitsCellShimmer {} }
    rowDelegate: Component {
        RiskLimitListItemWidget {
            required property var modelData
            width: ListView.view.width
            position: modelData.position
            tier: modelData.tier
            leverage: modelData.leverage
            range: modelData.range
            rate: modelData.rate
            listState: listData
        }
    }
    Component.onCompleted: { listData.marketType = root.coinType; listData.symbol = root.symbol; listData.start() }
}
