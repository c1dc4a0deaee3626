import QtQuick
import App
import App.features.trade

// Insurance Fund: the contract's insurance-fund balances, 20 a page.
FuturesInforsListFrame {
    id: root
    objectName: "futuresRiskFundList"
    property int coinType: 2
    property string symbol: ""
    listState: FuturesRiskFundListState { id: listData }
    shimmer: Component { FuturesRiskFundCellShimmer {} }
    rowDelegate: Component { FuturesRiskFundCell { required property var modelData; width: ListView.view.width; item: modelData } }
    Component.onCompleted: { listData.marketType = root.coinType; listData.symbol = root.symbol; listData.start() }
}
