import QtQuick
import App
import App.features.trade

// One list of the symbol picker: the picker's sort header over fixed-height rows, or the empty
// placeholder. It follows its inputs only while shown.
Item {
    id: root

    property MarketSymbolListController controller
    property SelectMarketSymbolDialogState sheetState
    property bool shown: false
    property bool gapAbove: true
    property string keyName: "select_market_symbol_list"
    /// When set, the list follows its inputs once it has been fully visible under this key, until it
    /// leaves the screen entirely.
    property string visibilityKey: ""

    objectName: root.keyName

    Binding {
        target: root.controller
        property: "active"
        value: root.shown && root.visible && (root.visibilityKey === "" || visibility.onScreen)
        when: root.controller !== null
    }

    VisibilityDetector {
        id: visibility
        objectName: root.keyName + "_visibility"
        anchors.fill: parent
        key: root.visibilityKey
        property bool onScreen: false
        onVisibleFractionChanged: {
            if (visibility.visibleFraction >= 0.999)
                visibility.onScreen = true
            else if (visibility.visibleFraction === 0)
                visibility.onScreen = false
        }
    }

    EmptyDataWidget {
        objectName: root.keyName + "_empty"
        anchors.fill: parent
        topSpace: ScreenUtil.h(60)
        visible: !root.controller || root.controller.model.count === 0
    }

    Column {
        anchors.fill: parent
        visible: root.controller && root.controller.model.count > 0
        Item { width: 1; height: root.gapAbove ? ScreenUtil.h(8) : 0 }
        SelectMarketSymbolSortHeaderWidget {
            id: header
            width: root.width
            sortController: root.sheetState ? root.sheetState.sortController : null
        }
        // Live rows hold still under the finger: computed rows wait while the list scrolls.
        ScrollingNoRebuildView {
            id: rowsView
            width: root.width
            height: root.height - header.height - (root.gapAbove ? ScreenUtil.h(8) : 0)
            items: root.controller ? root.controller.model : null
            builder: Component {
                ListView {
                    id: list
                    objectName: root.keyName + "_rows"
                    anchors.fill: parent
                    clip: true
                    model: root.controller ? root.controller.model : null
                    reuseItems: true
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: Loader {
                        required property int index
                        required property string symbol
                        required property string baseText
                        required property string quoteText
                        required property bool hasSpans
                        required property string baseRich
                        required property string quoteRich
                        required property string pairRich
                        required property var pairHighlightSpans
                        required property string priceText
                        required property string changeText
                        required property int changeSign
                        required property bool isStar
                        required property bool isPerpetual
                        required property bool checked
                        width: list.width
                        sourceComponent: root.controller && root.controller.isFuture ? futureRow : spotRow
                        Component {
                            id: spotRow
                            SelectMarketSpotSymbolItemWidget {
                                width: list.width
                                symbol: parent.symbol; pairSpans: parent.pairHighlightSpans
                                priceText: parent.priceText; changeText: parent.changeText; changeSign: parent.changeSign
                                isStar: parent.isStar; checked: parent.checked
                                onTapped: (s) => root.sheetState.pick(s, false)
                                onStarTapped: (s) => root.sheetState.toggleStar(s, false)
                            }
                        }
                        Component {
                            id: futureRow
                            SelectMarketFutureSymbolItemWidget {
                                width: list.width
                                symbol: parent.symbol; baseText: parent.baseText; quoteText: parent.quoteText
                                hasSpans: parent.hasSpans; pairRich: parent.pairRich; isPerpetual: parent.isPerpetual
                                priceText: parent.priceText; changeText: parent.changeText; changeSign: parent.changeSign
                                isStar: parent.isStar; checked: parent.checked
                                onTapped: (s) => root.sheetState.pick(s, true)
                                onStarTapped: (s) => root.sheetState.toggleStar(s, true)
                            }
                        }
                    }
                }
            }
            Binding { target: root.controller; property: "scrolling"; value: rowsView.viewState.scrolling; when: root.controller !== null }
        }
    }
}
