import QtQuick
import App
import App.features.asset

// The eventContract records tab of the fund records page, over the page's registered controller.
FundHistoryList {
    objectName: "eventContractHistoryTab"
    prefix: "eventContract"
    visibilityKey: "fund_record_event_contract_tab"
    kind: "plain"
}
