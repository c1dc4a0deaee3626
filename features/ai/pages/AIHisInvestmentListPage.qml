import QtQuick
import App

// The hub's ended orders.
AiInvestmentOrderList {
    objectName: "aiHisInvestmentList"
    controllerType: "AIHisInvestmentListPageController"
    current: false
}
