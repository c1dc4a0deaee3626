import QtQuick
import App
import App.features.ai

// The hub's ended orders.
AiInvestmentOrderList {
    objectName: "aiHisInvestmentList"
    controllerType: "AIHisInvestmentListPageController"
    current: false
}
