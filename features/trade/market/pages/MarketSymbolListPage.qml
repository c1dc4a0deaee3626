import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// One live market list: the sort header over the rows, the empty placeholder when nothing is
// listed, and for favourites lists without favourites the recommended grid. It follows its inputs
// only while `shown`; rows stay still while the user scrolls.
Item {
    id: root

    property MarketSymbolListController controller
    property StarSymbolController starController
    property bool shown: false
    property string keyName: "marketList"
    /// Inside a view that scrolls it as a whole: as high as its content, with no scrolling of its own.
    property bool fitContent: false
    /// When set, the list follows its inputs only once it has been fully visible under this key,
    /// until it leaves the screen entirely (partly visible changes nothing).
    property string visibilityKey: ""
    /// With a key: the list also stops while the app is in the background (the market tab's lists).
    property bool followsForeground: false
    /// The height the host's viewport has for this page (fitContent): a taller page is never
    /// entirely on screen, so filling that height counts as fully visible.
    property real viewportHeight: -1

    signal rowTapped(string symbol, bool future)

    objectName: root.keyName
    implicitHeight: root.fitContent && body.item ? body.item.implicitHeight : 0

    Binding {
        target: root.controller
        property: "active"
        value: root.shown && root.visible && (root.visibilityKey === ""
                                              || (root.followsForeground ? visibility.state !== "invisible" : visibility.onScreen))
    }

    LifecycleWrapper {
        id: visibility
        objectName: root.keyName + "Visibility"
        anchors.fill: parent
        key: root.visibilityKey
        readonly property real fullFraction: root.viewportHeight > 0 && root.height > root.viewportHeight
                                             ? root.viewportHeight / root.height : 1
        property bool onScreen: false
        onVisibleFractionChanged: {
            if (visibility.visibleFraction >= visibility.fullFraction - 0.001)
                visibility.onScreen = true
            else if (visibility.visibleFraction === 0)
                visibility.onScreen = false
        }
    }

    Loader {
        id: body
        anchors.fill: parent
        sourceComponent: root.controller && root.controller.showRecommend ? recommendView
                         : (root.controller && root.controller.model.count > 0 ? listView : emptyView)
    }

    Component {
        id: emptyView
        EmptyDataWidget { objectName: root.keyName + "Empty"; topSpace: ScreenUtil.h(80) }
    }

    Component {
        id: listView
        Column {
            MarketSymbolSortHeaderWidget {
                width: root.width
                sortController: root.controller.sortController
            }
            PullToRefresh {
                objectName: root.keyName + "Pull"
                width: root.width
                height: rowsView.height
                // embedded in a page that scrolls itself, the list does not pull
                enablePullDown: !root.fitContent
                controller: root.controller.refreshController
                flickable: rowsView.child
                onRefresh: root.controller.loadData()
                // Live rows hold still under the finger: computed rows wait while the list scrolls.
                ScrollingNoRebuildView {
                    id: rowsView
                    width: root.width
                    height: root.fitContent ? (rowsView.child ? rowsView.child.contentHeight : 0) : root.height - ScreenUtil.h(32)
                    items: root.controller.model
                    builder: Component {
                        ListView {
                            id: list
                            objectName: root.keyName + "Rows"
                            anchors.fill: parent
                            interactive: !root.fitContent
                            clip: true
                            model: root.controller.model
                            reuseItems: true
                            boundsBehavior: Flickable.DragOverBounds
                            delegate: Loader {
                                required property int index
                                required property string symbol
                                required property string baseText
                                required property string quoteText
                                required property string volumeText
                                required property string priceText
                                required property string fiatText
                                required property string changeText
                                required property int changeSign
                                required property bool isPerpetual
                                width: list.width
                                sourceComponent: root.controller.isFuture ? futureRow : spotRow
                                Component {
                                    id: spotRow
                                    SpotMarketSymbolItemWidget {
                                        width: list.width
                                        symbol: parent.symbol; baseText: parent.baseText; quoteText: parent.quoteText
                                        volumeText: parent.volumeText; priceText: parent.priceText; fiatText: parent.fiatText
                                        changeText: parent.changeText; changeSign: parent.changeSign
                                        onTapped: (s) => root.rowTapped(s, false)
                                    }
                                }
                                Component {
                                    id: futureRow
                                    FutureMarketSymbolItemWidget {
                                        width: list.width
                                        symbol: parent.symbol; baseText: parent.baseText; quoteText: parent.quoteText
                                        isPerpetual: parent.isPerpetual
                                        volumeText: parent.volumeText; priceText: parent.priceText; fiatText: parent.fiatText
                                        changeText: parent.changeText; changeSign: parent.changeSign
                                        onTapped: (s) => root.rowTapped(s, true)
                                    }
                                }
                            }
                        }
                    }
                    // Drawn whole, the rows move with the host, which reports its own scrolling.
                    Binding { target: root.controller; property: "scrolling"; value: rowsView.viewState.scrolling; when: !root.fitContent }
                }
            }
        }
    }

    Component {
        id: recommendView
        Flickable {
            id: rec
            objectName: root.keyName + "Recommend"
            implicitHeight: rec.contentHeight
            interactive: !root.fitContent
            contentHeight: grid.height + addButton.height + ScreenUtil.h(40)
            boundsBehavior: Flickable.DragOverBounds
            readonly property var items: root.controller.isFuture ? root.starController.recommendFutureList
                                                                  : root.starController.recommendSpotList
            Grid {
                id: grid
                x: ScreenUtil.w(16)
                y: ScreenUtil.h(12)
                columns: 2
                rowSpacing: ScreenUtil.h(12)
                columnSpacing: ScreenUtil.w(11)
                Repeater {
                    model: rec.items
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "recommendItem_" + modelData.symbol
                        width: (root.width - ScreenUtil.w(32) - ScreenUtil.w(11)) / 2
                        height: ScreenUtil.h(50)
                        radius: ScreenUtil.r(8)
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.borderDefault
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: ScreenUtil.w(12)
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: modelData.pairText
                            color: AppTheme.colors.textPrimary
                            font.family: AppTheme.fontFamily
                            font.weight: Font.Medium
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                        SafeSvgAsset {
                            anchors.right: parent.right
                            anchors.rightMargin: ScreenUtil.w(12)
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(14)
                            height: ScreenUtil.w(14)
                            path: modelData.checked ? "assets/ravu_images/icon-favorites-checked.svg"
                                                    : "assets/ravu_images/icon-favorites-unchecked.svg"
                        }
                        CustomInkWell {
                            anchors.fill: parent
                            onTap: root.controller.isFuture ? root.starController.toggleCheckFutureRecommendItem(modelData.symbol)
                                                            : root.starController.toggleCheckSpotRecommendItem(modelData.symbol)
                        }
                    }
                }
            }
            ViewMarketButton {
                id: addButton
                objectName: root.keyName + "AddFavorites"
                x: ScreenUtil.w(16)
                anchors.top: grid.bottom
                anchors.topMargin: ScreenUtil.h(16)
                width: root.width - ScreenUtil.w(32)
                title: Lt.text("market_add_custom_choose")
                onTap: root.controller.isFuture ? root.starController.saveStarRecommendFutureSymbolList()
                                                : root.starController.saveStarRecommendSpotSymbolList()
            }
        }
    }
}
