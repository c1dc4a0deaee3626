import QtQuick
import App

// Contract Index: the last 1,000 minutes of the contract's index or mark price.
FuturesInforsListFrame {
    id: root
    objectName: "futuresContractIndexList"
    property int coinType: 2
    property string symbol: ""
    listState: FuturesContractIndexListState { id: state }
    shimmer: Component { FuturesRiskFundCellShimmer {} }
    rowDelegate: Component { FuturesRiskFundCell { required property var modelData; width: ListView.view.width; item: modelData } }
    Component.onCompleted: { state.marketType = root.coinType; state.symbol = root.symbol; state.start() }
}
