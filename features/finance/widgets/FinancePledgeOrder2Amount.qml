import QtQuick
import App
import App.features.finance

// The amount step of the first stake form: the coin is staked together with RAVU, so the RAVU part
// and the RAVU balance stand under the coin's.
FinancePledgeOrder2Amount2 {
    objectName: "financeAmountStepFirst"
    ravuBlock: true
}
