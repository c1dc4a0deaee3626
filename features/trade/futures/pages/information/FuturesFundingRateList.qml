import QtQuick
import App
import App.features.trade

// Funding Rate: the contract's past settlements, 20 a page.
FuturesInforsListFrame {
    id: root
    objectName: "futuresFundingRateList"
    property int coinType: 2
    property string symbol: ""
    listState: FuturesFundingRateListState { id: listData }
    shimmer: Component { FuturesFundingRateCellShimmer {} }
    rowDelegate: Component {
        FuturesFundingRateCell {
            required property var modelData
            width: ListView.view.width
            // Without the market kind's contracts a record has nothing to name it by.
            visible: !modelData.empty
            height: modelData.empty ? 0 : implicitHeight
            item: modelData
        }
    }
    Component.onCompleted: { listData.marketType = root.coinType; listData.symbol = root.symbol; listData.start() }
}
