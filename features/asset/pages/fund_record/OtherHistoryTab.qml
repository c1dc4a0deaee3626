import QtQuick
import App
import App.features.asset

// The other records tab of the fund records page, over the page's registered controller.
FundHistoryList {
    objectName: "otherHistoryTab"
    prefix: "other"
    visibilityKey: "fund_record_other_tab"
    kind: "plain"
}
