import QtQuick
import App
import App.features.ai

// The hub's orders in custody.
AiInvestmentOrderList {
    objectName: "aiCurInvestmentList"
    controllerType: "AICurInvestmentListPageController"
    current: true
}
