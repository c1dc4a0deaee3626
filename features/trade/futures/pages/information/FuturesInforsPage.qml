import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// "Contract Details": funding rates, insurance fund, contract index, trading rules and risk limits
// of one market kind, each tab with its own contract header. Every tab stays alive while another
// is shown, so its rows, contract and scroll position survive the switch.
Rectangle {
    id: root
    objectName: "futuresInforsPage"
    property int coinType: 2
    property string symbol: ""
    property FuturesInforsPageState pageState: FuturesInforsPageState {}
    color: AppTheme.colors.bgCommonPrimary

    AppNavBar {
        id: bar
        width: parent.width
        color: "transparent"
        title: Lt.text("futures_information")
        actions: [
            Component {
                CustomInkWell {
                    objectName: "futuresInforsHint"
                    visible: root.pageState.isShowHint
                    width: 32; height: 32
                    onTap: root.pageState.showHint()
                    ThemedImage {
                        objectName: "futuresInforsHintIcon"
                        anchors.centerIn: parent
                        width: 16; height: 16
                        source: "assets/ravu_images/trade/icon_info.svg"
                        tint: AppTheme.colors.textPrimary // drawn black
                    }
                }
            }
        ]
    }
    FuturesTabBar {
        id: tabs
        objectName: "futuresInforsTabs"
        anchors.top: bar.bottom
        width: parent.width
        titles: root.pageState.titles
        currentIndex: root.pageState.currentTab
        onTapped: (index) => root.pageState.currentTab = index
    }
    SwipeView {
        id: body
        objectName: "futuresInforsBody"
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        // A swipe sets the index itself, so a tap's change is passed on rather than bound.
        onCurrentIndexChanged: root.pageState.currentTab = currentIndex
        // A tab chosen in the bar is shown at once; a swipe still follows the finger.
        Component.onCompleted: body.contentItem.highlightMoveDuration = 0
        Connections {
            target: root.pageState
            function onChanged() {
                if (body.currentIndex !== root.pageState.currentTab)
                    body.setCurrentIndex(root.pageState.currentTab)
            }
        }
        FuturesFundingRateList { coinType: root.coinType; symbol: root.symbol }
        FuturesRiskFundList { coinType: root.coinType; symbol: root.symbol }
        FuturesContractIndexList { coinType: root.coinType; symbol: root.symbol }
        FuturesTradingRulesList { coinType: root.coinType; symbol: root.symbol }
        FuturesRiskLimitsList { coinType: root.coinType; symbol: root.symbol }
    }
}
