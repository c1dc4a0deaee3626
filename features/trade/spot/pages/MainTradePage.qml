import QtQuick
import App
import App.features.trade

// The trade tab's host: one tab, "Spot", holding the spot trade page, which is made once and kept
// while the tab is hidden. A trade-tab event from another screen brings its first tab forward.
Item {
    id: root
    objectName: "mainTradePage"

    property QtObject tradeController: null
    /// The trade tab's symbol notifier, handed to the spot trade page.
    property QtObject symbolChangeController: null
    /// The header's symbol tap, forwarded to the trade tab.
    signal symbolTap()

    readonly property int currentTab: tabs.currentIndex
    readonly property alias tabControl: tabControl

    TabControl { id: tabControl }

    Connections {
        target: root.tradeController
        ignoreUnknownSignals: true
        function onTradeTabSelected() { tabControl.animateTo(0) }
    }

    Component {
        id: spotPage
        SpotTradePage {
            symbolTapHandler: () => root.symbolTap()
            symbolChangeController: root.symbolChangeController
        }
    }

    AppTabController {
        id: tabs
        objectName: "mainTradeTabs"
        anchors.fill: parent
        tabControl: tabControl
        titles: [Lt.text("asset_spot_account")]
        pages: [spotPage]
    }
}
