import QtQuick
import App

// The hub's orders in custody.
AiInvestmentOrderList {
    objectName: "aiCurInvestmentList"
    controllerType: "AICurInvestmentListPageController"
    current: true
}
