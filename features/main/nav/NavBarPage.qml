import QtQuick
import App
import App.features.main

// The tab shell behind "/": five tab pages (kept alive once shown, never swiped) over the bottom
// bar. A back gesture never pops it; two within 2 s end the app.
Rectangle {
    id: page
    objectName: "navBarPage"

    property string routeName

    readonly property QtObject controller: pageState.bottomNav
    readonly property QtObject home: pageState.home
    readonly property int currentIndex: page.controller ? page.controller.currentIndex : 0

    color: AppTheme.colors.pagePrimary
    focus: true

    NavBarPageState {
        id: pageState
        Component.onCompleted: pageState.initState()
    }

    // Tab pages in bar order: home, markets, futures, spot, assets.
    readonly property var tabPages: [
        { "title": Lt.text("tab_home"), "url": "qrc:/App/features/home/pages/RvauHomePage.qml" },
        { "title": Lt.text("tab_market"), "url": "qrc:/App/features/trade/market/pages/MarketPage.qml" },
        { "title": Lt.text("tab_contract"), "url": "qrc:/App/features/trade/futures/pages/ContractPage.qml" },
        { "title": Lt.text("asset_spot_account"), "url": "qrc:/App/features/trade/spot/pages/TradePage.qml" },
        { "title": Lt.text("tab_asset"), "url": "qrc:/App/features/asset/pages/AssetPage.qml" }
    ]

    Item {
        id: pages
        objectName: "navBarPages"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top

        Repeater {
            model: page.tabPages.length
            Loader {
                id: tab
                required property int index
                property bool visited: false
                objectName: "navBarTab" + index
                anchors.fill: parent
                visible: page.currentIndex === index
                active: visited || visible
                onVisibleChanged: if (visible) visited = true
                readonly property string url: page.tabPages[tab.index].url || ""
                // Built tabs load their page; the others show the shared placeholder with the tab's title.
                source: url.length > 0 ? url : "qrc:/App/app/router/ComingSoonPage.qml"
                onLoaded: {
                    if (url.length === 0) {
                        item.title = Qt.binding(() => page && page.tabPages ? page.tabPages[tab.index].title : "")
                        item.showBack = false
                    } else if (item.objectName === "tradePage") {
                        item.controller = Qt.binding(() => pageState.trade)
                    }
                }
            }
        }
    }

    RavuMainBottomNaviBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: page.controller
        home: page.home
    }

    Keys.onBackPressed: function(event) { event.accepted = true; pageState.onBackGesture() }
    Keys.onEscapePressed: function(event) { event.accepted = true; pageState.onBackGesture() }
}
