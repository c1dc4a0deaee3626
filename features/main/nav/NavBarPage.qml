import QtQuick
import App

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
        { "title": Lt.text("tab_home") },
        { "title": Lt.text("tab_market") },
        { "title": Lt.text("tab_contract") },
        { "title": Lt.text("asset_spot_account") },
        { "title": Lt.text("tab_asset") }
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
                sourceComponent: ComingSoonPage {
                    title: page && page.tabPages ? page.tabPages[tab.index].title : ""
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
