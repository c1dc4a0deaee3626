import QtQuick
import App
import App.features.finance

// "/finance/pledge/flow2": the staking process with the texts of the stake forms' help.
FinancePledgeOrderFlowPage {
    second: true
}
