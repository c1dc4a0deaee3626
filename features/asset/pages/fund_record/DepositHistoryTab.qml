import QtQuick
import App
import App.features.asset

// The deposit records tab of the fund records page, over the page's registered controller.
FundHistoryList {
    objectName: "depositHistoryTab"
    prefix: "deposit"
    kind: "plain"
}
