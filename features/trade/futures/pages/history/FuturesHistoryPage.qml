import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// The futures history screen: open orders, history and fund flow of one market kind. Each tab
// stays alive while another is shown, so its rows and filters survive the switch.
Rectangle {
    id: root
    objectName: "futuresHistoryPage"
    property int coinType: 2
    property int initialTab: 0
    property var routeArguments
    property var routeParameters: ({})
    property FuturesHistoryPageState pageState: FuturesHistoryPageState { coinType: root.coinType }
    color: AppTheme.colors.bgCommonPrimary

    Component.onCompleted: {
        root.pageState.start()
        const given = root.routeParameters && root.routeParameters.tab !== undefined ? root.routeParameters.tab
                    : root.routeArguments && root.routeArguments.tab !== undefined ? root.routeArguments.tab : root.initialTab
        const tab = Number(given)
        root.pageState.currentTab = tab
    }

    AppNavBar {
        id: bar
        width: parent.width
        color: "transparent"
        title: root.pageState.title
    }
    FuturesTabBar {
        id: tabs
        objectName: "futuresHistoryTabs"
        anchors.top: bar.bottom
        width: parent.width
        titles: root.pageState.titles
        currentIndex: root.pageState.currentTab
        onTapped: (index) => root.pageState.currentTab = index
    }
    SwipeView {
        id: body
        objectName: "futuresHistoryBody"
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        onCurrentIndexChanged: root.pageState.currentTab = currentIndex
        Component.onCompleted: { body.contentItem.highlightMoveDuration = 0; body.setCurrentIndex(root.pageState.currentTab) }
        Connections {
            target: root.pageState
            function onChanged() {
                if (body.currentIndex !== root.pageState.currentTab)
                    body.setCurrentIndex(root.pageState.currentTab)
            }
        }
        FuturesHistoryList { objectName: "futuresHistoryOrders"; pageType: 0; coinType: root.coinType; active: root.visible && body.currentIndex === 0 }
        FuturesHistoryList { objectName: "futuresHistoryHistory"; pageType: 1; coinType: root.coinType; active: root.visible && body.currentIndex === 1 }
        FuturesHistoryList { objectName: "futuresHistoryFunds"; pageType: 2; coinType: root.coinType; active: root.visible && body.currentIndex === 2 }
    }
}
