import QtQuick
import App

// The event-contract page inside the contract tab: no app bar of its own, and its own controller
// beside any standalone page, which the live pushes find first.
EventContractPage {
    controllerTag: "event_contract_contract_tab"
    appBar: null
}
