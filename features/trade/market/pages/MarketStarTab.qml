import QtQuick
import App
import App.features.trade

// The market page's favourites tab: the spot, futures and VeVoz sub-tabs and the edit button. The
// pages sit side by side under the bar and the tab takes the shown page's height, so the bar and the
// rows scroll together as one list.
Flickable {
    id: tab

    property MarketPageState pageState
    property bool shown: false
    property int starSubTab: 0
    /// The list of the shown sub-tab, null on the VeVoz sub-tab.
    readonly property MarketSymbolListController shownList: !tab.pageState ? null
        : (tab.starSubTab === 0 ? tab.pageState.starSpotList : (tab.starSubTab === 1 ? tab.pageState.starFutureList : null))

    objectName: "marketStarTab"
    clip: true
    contentWidth: width
    contentHeight: body.height
    boundsBehavior: Flickable.DragOverBounds
    // Rows stay still while the tab moves; a pull past the top reloads the shown list.
    onMovingChanged: if (tab.shownList) tab.shownList.scrolling = tab.moving
    onContentYChanged: if (tab.contentY < -ScreenUtil.h(60) && tab.dragging && tab.shownList && !tab.shownList.refreshing) tab.shownList.loadData()

    Column {
        id: body
        width: tab.width
        spacing: ScreenUtil.h(6)

        // Spot, futures and VeVoz favourites; the edit button on the right for the first two.
        Item {
            width: body.width
            height: ScreenUtil.h(24)
            // The titles scroll sideways when they outgrow the room left of the edit button.
            Flickable {
                id: subTabBar
                objectName: "marketStarSubTabBar"
                anchors.left: parent.left
                anchors.right: starEdit.visible ? starEdit.left : parent.right
                height: parent.height
                clip: true
                contentWidth: subTabRow.width + 2 * ScreenUtil.w(16)
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                Row {
                    id: subTabRow
                    x: ScreenUtil.w(16)
                    height: parent.height
                    spacing: ScreenUtil.w(16)
                    Repeater {
                        model: [Lt.text("market_choose_present"), Lt.text("market_choose_future"), "VeVoz"]
                        delegate: CustomInkWell {
                            required property int index
                            required property string modelData
                            objectName: "marketStarSubTab" + index
                            width: subLabel.implicitWidth
                            height: ScreenUtil.h(24)
                            onTap: tab.starSubTab = index
                            Text { textFormat: Text.PlainText
                                id: subLabel
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData
                                color: tab.starSubTab === index ? "#00ADCB" : AppTheme.colors.textSecondary
                                font.family: AppTheme.fontFamily
                                font.pointSize: ScreenUtil.spFont(14)
                            }
                        }
                    }
                }
            }
            // Edit the favourites of the shown kind.
            CustomInkWell {
                id: starEdit
                objectName: "marketStarEdit"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(8)
                width: ScreenUtil.w(36)
                height: ScreenUtil.h(24)
                visible: tab.starSubTab < 2
                onTap: Router.push("/trade-market/editStar", undefined, tab.starSubTab === 1 ? { tab: "future" } : {})
                SafeSvgAsset {
                    anchors.centerIn: parent
                    width: ScreenUtil.w(18)
                    height: ScreenUtil.w(18)
                    path: "assets/images/trade/icon_edit_star.svg"
                    colorFilter: AppTheme.colors.textSecondary
                }
            }
        }

        ExpandablePageView {
            id: pages
            objectName: "marketStarPages"
            width: body.width
            currentIndex: tab.starSubTab
            // Only the bar moves the pages, so a page change needs nothing more.
            onPageChanged: (index) => {}
            pages: [spotPage, futurePage, vevozPage]
        }
    }

    Component {
        id: spotPage
        MarketStarSpotSubTab {
            width: tab.width
            fitContent: true
            viewportHeight: Math.max(0, tab.height - pages.y)
            controller: tab.pageState ? tab.pageState.starSpotList : null
            starController: tab.pageState ? tab.pageState.starController : null
            shown: tab.shown && tab.starSubTab === 0
            onRowTapped: (symbol, future) => tab.pageState.openKline(symbol, future)
        }
    }
    Component {
        id: futurePage
        MarketStarFutureSubTab {
            width: tab.width
            fitContent: true
            viewportHeight: Math.max(0, tab.height - pages.y)
            controller: tab.pageState ? tab.pageState.starFutureList : null
            starController: tab.pageState ? tab.pageState.starController : null
            shown: tab.shown && tab.starSubTab === 1
            onRowTapped: (symbol, future) => tab.pageState.openKline(symbol, future)
        }
    }
    // The AI module sits above trade: its VeVoz sub-tab is loaded by name.
    Component {
        id: vevozPage
        Loader {
            id: vevozSubTab
            width: tab.width
            // Its cards scroll in a list of their own, as high as the tab under the bar.
            height: Math.max(0, tab.height - pages.y)
            // Built apart from the page view's own build of this page.
            asynchronous: true
            source: RouterName.pageUrl("MarketStarVevozSubTab")
        }
    }
}
