import QtQuick
import App

// Insurance Fund: the contract's insurance-fund balances, 20 a page.
FuturesInforsListFrame {
    id: root
    objectName: "futuresRiskFundList"
    property int coinType: 2
    property string symbol: ""
    listState: FuturesRiskFundListState { id: state }
    shimmer: Component { FuturesRiskFundCellShimmer {} }
    rowDelegate: Component { FuturesRiskFundCell { required property var modelData; width: ListView.view.width; item: modelData } }
    Component.onCompleted: { state.marketType = root.coinType; state.symbol = root.symbol; state.start() }
}
