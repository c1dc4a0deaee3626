import QtQuick
import App
import App.features.trade

// Contract Index: the last 1,000 minutes of the contract's index or mark price.
FuturesInforsListFrame {
    id: root
    objectName: "futuresContractIndexList"
    property int coinType: 2
    property string symbol: ""
    listState: FuturesContractIndexListState { id: listData }
    shimmer: Component { FuturesRiskFundCellShimmer {} }
    rowDelegate: Component { FuturesRiskFundCell { required property var modelData; width: ListView.view.width; item: modelData } }
    Component.onCompleted: { listData.marketType = root.coinType; listData.symbol = root.symbol; listData.start() }
}
