import QtQuick
import App
import App.features.asset

// The transfer records tab of the fund records page, over the page's registered controller.
FundHistoryList {
    objectName: "transferHistoryTab"
    prefix: "transfer"
    kind: "transfer"
}
