import QtQuick
import App
import App.features.asset

// The trade records tab of the fund records page, over the page's registered controller.
FundHistoryList {
    objectName: "tradeHistoryTab"
    prefix: "trade"
    kind: "trade"
}
