import QtQuick
import App

// "/trade/event-contract": the reward fund, the market-closed banner, the pair header, the chart,
// the trade panel and the positions, with the stake range above the keyboard. The contract tab
// hosts it with its own controller.
BasePage {
    id: page
    property string routeName
    objectName: "eventContractPage"
    controllerType: "EventContractController"
    createController: true
    deleteOnClose: true
    readonly property QtObject ctl: page.safeController
    readonly property bool closedMarket: page.ctl ? page.ctl.exchangeClosed : false

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("event_contract_title")
            backCallback: function() { Router.back() }
        }
    }

    // Pulled down past the header: everything is reloaded.
    PullToRefresh {
        id: pull
        anchors.fill: parent
        controller: page.ctl ? page.ctl.refreshController : null
        // Pulled up on "Completed" while more settled positions exist: the next page.
        enablePullUp: page.ctl ? page.ctl.positionTabIndex === 1 && page.ctl.closedHasMore && positionsSection.closedCount > 0
                               : false
        onRefresh: page.ctl.refresh()
        onLoadMore: page.ctl.pullUp()
        Flickable {
            id: scroll
            objectName: "eventContractScroll"
            anchors.fill: parent
            contentHeight: column.height + ScreenUtil.h(16)
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            onMovementStarted: tradePanel.quantityBar.input.focus = false

            Column {
                id: column
                width: parent.width
                topPadding: ScreenUtil.h(12)

                // The reward fund: balance, progress counters and the winners' marquee.
                EventContractRewardFundModule {
                    id: rewardModule
                    width: column.width
                    rewards: page.ctl ? page.ctl.rewards : null
                }

                Rectangle {
                    objectName: "ecMarketClosed"
                    visible: page.closedMarket
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    height: visible ? ScreenUtil.h(32) : 0
                    radius: ScreenUtil.r(4)
                    color: AppTheme.colors.bgCommonSecondary
                    Row {
                        anchors.centerIn: parent
                        spacing: ScreenUtil.w(6)
                        ThemedImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(14)
                            height: ScreenUtil.w(14)
                            source: "qrc:/assets/image/svg/icon_red_details_time.svg"
                            tint: AppTheme.colors.textTertiary
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("event_contract_market_closed")
                            color: AppTheme.colors.textTertiary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                    }
                }

                EventContractPairHeader {
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    ctl: page.ctl
                    onSymbolTapped: if (page.ctl) page.ctl.openSymbolPicker()
                }
                Item { width: 1; height: ScreenUtil.h(12) }
                EventContractChartSection {
                    width: parent.width
                    ctl: page.ctl
                }
                Item { width: 1; height: ScreenUtil.h(12) }
                EventContractTradePanel {
                    id: tradePanel
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    ctl: page.ctl
                }
                Item { width: 1; height: ScreenUtil.h(16) }
                EventContractPositionsSection {
                    id: positionsSection
                    width: parent.width
                    ctl: page.ctl
                    pinnedOffset: scroll.contentY - positionsSection.y
                }
                Item { width: 1; height: ScreenUtil.h(16) }
            }
        }
    }

    // "My Predictions": the positions section at the top of the view.
    Connections {
        target: page.ctl
        ignoreUnknownSignals: true
        function onScrollPageToTopRequested() {
            const view = page.ctl.pageScrollController
            if (view)
                view.contentY = 0
        }
        function onScrollToPositionsRequested() {
            const view = page.ctl.pageScrollController
            const section = page.ctl.positionsSectionKey
            if (!view || !section)
                return
            const top = section.mapToItem(view.contentItem, 0, 0).y
            scrollToPositions.stop()
            scrollToPositions.target = view
            scrollToPositions.to = Math.max(0, Math.min(top, view.contentHeight - view.height))
            scrollToPositions.start()
        }
    }
    // "My Predictions" glides to the positions.
    NumberAnimation {
        id: scrollToPositions
        objectName: "ecScrollToPositions"
        target: scroll
        property: "contentY"
        duration: 320
        easing.type: Easing.OutCubic
    }

    // Above the keyboard while the stake has focus: the stake range and "Completed".
    Rectangle {
        id: keyboardToolbar
        objectName: "ecKeyboardToolbar"
        visible: tradePanel.quantityBar.focused
        anchors.left: parent.left
        anchors.right: parent.right
        y: parent.height - height - (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0)
        height: ScreenUtil.h(44)
        color: AppTheme.colors.bgCommonPrimary
        Rectangle {
            width: parent.width
            height: 0.5
            color: AppTheme.colors.dividerColor
        }
        Text {
            objectName: "ecRangeLabel"
            x: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - finish.width - ScreenUtil.w(40)
            textFormat: Text.PlainText
            text: page.ctl ? page.ctl.quantityOrderRangeLabel : ""
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
        }
        Text {
            textFormat: Text.PlainText
            id: finish
            objectName: "ecKeyboardFinish"
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("finish")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Medium
            TapHandler { onTapped: Qt.callLater(function() { tradePanel.quantityBar.input.focus = false }) }
        }
    }

    // The route stack's own layer (the whole window, under the app's toasts), else the page.
    function topLayer() {
        for (let it = page.parent; it; it = it.parent) {
            if (it.objectName === "routerStackView")
                return it
        }
        return page.Window.contentItem ? page.Window.contentItem : page
    }

    // The lottery flow, anchored below the reward fund module. While it runs it lies over the route
    // stack: its dims cover the app bar as well, so nothing under the modal flow stays live.
    EventContractRewardOverlay {
        id: rewardOverlay
        parent: rewardOverlay.phase !== "" ? page.topLayer() : page
        anchors.fill: parent
        hostShown: page.visible
        // The marquee row's bottom edge, else the stats card's (no marquee, or keys not bound yet).
        panelTop: {
            const follows = [rewardOverlay.parent, scroll.contentY, rewardModule.height]
            const c = page.ctl
            const marquee = c ? c.rewardFundMarqueeKey : null
            const stats = c ? c.rewardFundStatsKey : null
            if (marquee && marquee.visible && marquee.height > 0)
                return marquee.mapToItem(rewardOverlay, 0, marquee.height).y
            if (stats && stats.height > 0)
                return stats.mapToItem(rewardOverlay, 0, stats.height).y
            return -1
        }
    }

    // A visit: the page fully shown, then fully hidden again (page views, durations, visit refreshes).
    readonly property real visibleFraction: page.visible ? 1 : 0
    onVisibleFractionChanged: if (page.ctl) page.ctl.onPageVisibleFraction(page.visibleFraction)
    onCtlChanged: {
        if (!page.ctl)
            return
        page.ctl.onPageVisibleFraction(page.visibleFraction)
        Qt.callLater(page.bindOverlayKeys)
    }
    // After the first frame: the lottery panels open below the module's marquee row or stats card.
    function bindOverlayKeys() {
        if (!page.ctl)
            return
        page.ctl.bindRewardFundOverlayKeys(rewardModule.marqueeKey, rewardModule.statsKey)
        page.ctl.pageScrollController = scroll
        page.ctl.positionsSectionKey = positionsSection
    }
    Component.onCompleted: Qt.callLater(page.bindOverlayKeys)
    readonly property bool appActive: Qt.application.state === Qt.ApplicationActive
    onAppActiveChanged: if (page.ctl) page.ctl.onAppActiveChanged(page.appActive)
    // The gift panel opens below the reward fund module: the page goes back to its top first.
    Connections {
        target: EventContractRewardFlow
        function onChanged() { if (EventContractRewardFlow.phase === "countdown") scroll.contentY = 0 }
    }
    Component.onDestruction: if (page.ctl) page.ctl.onPageVisibleFraction(0)

    // The cards count down only while the page is shown.
    Binding {
        target: page.ctl ? page.ctl.openPositions : null
        property: "ticking"
        value: page.pageOnScreen
        when: page.ctl !== null
    }
    // The live figures wait while the page is hidden (behind the contract tab's "USDT-M").
    Binding {
        target: page.ctl
        property: "pageOnScreen"
        value: page.pageOnScreen
        when: page.ctl !== null
    }
}
