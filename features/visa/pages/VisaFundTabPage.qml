import QtQuick
import App
import App.features.visa

// "/ravu/visa/fund/tab": the card's fund records under the "Fund Flow" bar.
BasePage {
    id: page
    objectName: "visaFundTabPage"
    property var routeArguments
    readonly property QtObject tabs: VisaServices.fundTab(page)

    appBar: Component {
        CommonAppBar {
            title: Lt.text("asset_fund_record")
            backCallback: function() { Router.back() }
        }
    }

    // One tab, no tab bar: the card's fund flow. The tab view and its page keep their state.
    KeepAliveWrapper {
        anchors.fill: parent
        sourceComponent: Component {
            ListView {
                objectName: "visaFundTabView"
                orientation: ListView.Horizontal
                interactive: false
                model: page.tabs && page.tabs.tabController ? page.tabs.tabController.length : 0
                currentIndex: page.tabs && page.tabs.tabController ? page.tabs.tabController.index : 0
                delegate: KeepAliveWrapper {
                    required property int index
                    width: ListView.view.width
                    height: ListView.view.height
                    wanted: ListView.isCurrentItem
                    sourceComponent: Component { VisaFundFlowPage {} }
                }
            }
        }
    }
}
