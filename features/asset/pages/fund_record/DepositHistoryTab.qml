import QtQuick
import App
import App.features.asset

// The deposit records tab of the fund records page, over the page's registered controller.
FundHistoryList {
    objectName: "depositHistoryTab"
    prefix: "deposit"
    visibilityKey: "fund_record_deposit_tab"
    kind: "plain"
}
