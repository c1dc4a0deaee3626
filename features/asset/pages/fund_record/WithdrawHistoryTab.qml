import QtQuick
import App
import App.features.asset

// The withdraw records tab of the fund records page, over the page's registered controller.
FundHistoryList {
    objectName: "withdrawHistoryTab"
    prefix: "withdraw"
    kind: "plain"
}
