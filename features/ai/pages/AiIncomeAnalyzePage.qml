import QtQuick
import QtQml.Models
import App
import App.features.ai

// Revenue analysis: the AI account total with its fiat value and yesterday's profit, then the
// Overview, Personal and Team tabs under a tab bar that stays pinned once the header has scrolled
// away. The three tabs share the controller's period, range and calendar/chart switch; a tap on the
// bar or a sideways swipe changes the tab, and each tab keeps its own scroll position.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiIncomeAnalyzePage"
    controllerType: "AiIncomeAnalyzePageController"
    backgroundColor: AppTheme.colors.bg2
    appBar: Component {
        CommonAppBar {
            title: Lt.text("vevoz_revenue_analysis_earnings_analysis")
            action: Component {
                ThemedImage {
                    objectName: "aiIncomeShare"
                    width: ScreenUtil.w(22); height: width
                    source: (AppTheme.isDarkMode ? "assets/image/dark/" : "assets/image/light/") + "icon_share_normal.png"
                    TapHandler { onTapped: if (root.ctrl) root.ctrl.openShare() }
                }
            }
        }
    }

    LoadStateLayout {
        anchors.fill: parent
        state: root.ctrl ? root.ctrl.loadState : 0
        skeleton: Component { InComeAnalyzeSkeleton {} }
        content: Component {
            Item {
                Flickable {
                    id: flick
                    objectName: "aiIncomeScroll"
                    anchors.fill: parent
                    contentHeight: body.height
                    clip: true
                    // Each tab keeps its own scroll position: leaving a tab remembers it, coming back restores it.
                    property var savedY: [0, 0, 0]
                    // The tab the saved offsets were last taken for; set only by the handler below.
                    property int shownTab: 0
                    Component.onCompleted: shownTab = root.ctrl ? root.ctrl.tabIndex : 0
                    Connections {
                        target: root.ctrl
                        function onTabIndexChanged() {
                            const saved = flick.savedY.slice()
                            saved[flick.shownTab] = flick.contentY
                            flick.savedY = saved
                            flick.shownTab = root.ctrl.tabIndex
                            Qt.callLater(function() {
                                flick.contentY = Math.max(0, Math.min(flick.savedY[flick.shownTab], flick.contentHeight - flick.height))
                            })
                        }
                    }
                    Column {
                        id: body
                        width: flick.width
                        Column {
                            id: header
                            x: root.margin
                            width: parent.width - 2 * root.margin
                            topPadding: ScreenUtil.w(8)
                            bottomPadding: ScreenUtil.w(12)
                            spacing: ScreenUtil.w(6)
                            AiLabelText { text: Lt.text("vevoz_revenue_analysis_ai_account_total_assets"); size: 13; look: "secondary" }
                            Row {
                                spacing: ScreenUtil.w(6)
                                AiLabelText { objectName: "aiIncomeTotal"; text: root.ctrl.totalAssetAmount; size: 26; bold: true; wrapMode: Text.NoWrap }
                                Row {
                                    objectName: "aiIncomeCurrency"
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: ScreenUtil.w(4)
                                    spacing: ScreenUtil.w(2)
                                    AiLabelText { text: root.ctrl.cryptoName; size: 14; wrapMode: Text.NoWrap }
                                    ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(10); height: width; source: "assets/image/svg/icon_ai_down_arrow.svg"; tint: AppTheme.colors.textSecondary }
                                    TapHandler { onTapped: root.ctrl.openCurrencySheet() }
                                }
                            }
                            AiLabelText { objectName: "aiIncomeFiat"; text: "≈ " + root.ctrl.fiatSign + root.ctrl.totalAssetFiatCurrencyAmount; size: 13; look: "secondary" }
                            Row {
                                spacing: ScreenUtil.w(4)
                                AiLabelText { text: Lt.text("vevoz_revenue_analysis_yesterday_total_income"); size: 13; look: "secondary"; wrapMode: Text.NoWrap }
                                AiLabelText { objectName: "aiIncomeYesterday"; text: root.ctrl.yesterdayProfitText; size: 13; look: "accent"; wrapMode: Text.NoWrap }
                                AiLabelText {
                                    objectName: "aiIncomeYesterdayPercent"
                                    text: root.ctrl.yesterdayPercentText
                                    size: 13
                                    look: root.ctrl.yesterdayPercentSign > 0 ? "rise" : root.ctrl.yesterdayPercentSign < 0 ? "fall" : "secondary"
                                    wrapMode: Text.NoWrap
                                }
                            }
                        }
                        Item { id: tabSlot; width: parent.width; height: tabBar.height }
                        // The three tab bodies side by side: a sideways swipe moves to the neighbouring tab.
                        ListView {
                            id: tabViews
                            objectName: "aiIncomeTabBodies"
                            width: parent.width
                            height: currentItem ? currentItem.height : 0
                            orientation: ListView.Horizontal
                            snapMode: ListView.SnapOneItem
                            highlightRangeMode: ListView.StrictlyEnforceRange
                            highlightMoveDuration: 0
                            boundsBehavior: Flickable.StopAtBounds
                            clip: true
                            model: ObjectModel {
                                Item {
                                    width: tabViews.width
                                    height: overview.height + ScreenUtil.w(12)
                                    // Drawn only while some of it is in view, so a resting page animates one tab.
                                    visible: x + width > tabViews.contentX && x < tabViews.contentX + tabViews.width
                                    Column {
                                        id: overview
                                        objectName: "aiIncomeOverviewTab"
                                        x: root.margin
                                        y: ScreenUtil.w(12)
                                        width: parent.width - 2 * root.margin
                                        spacing: ScreenUtil.w(12)
                                        AiIncomePeriodBar { width: parent.width; ctrl: root.ctrl; tab: 0 }
                                        AiIncomeTrendCard {
                                            width: parent.width; ctrl: root.ctrl; card: 1
                                            title: Lt.text("vevoz_revenue_analysis_asset_trend"); info: Lt.text("vevoz_revenue_analysis_asset_trend_desc")
                                        }
                                        AiIncomeStatistics { width: parent.width; ctrl: root.ctrl; tab: 0 }
                                        AiIncomeTrendCard {
                                            width: parent.width; ctrl: root.ctrl; card: 0
                                            title: Lt.text("vevoz_revenue_analysis_total_income"); info: Lt.text("vevoz_revenue_analysis_total_income_desc")
                                        }
                                        Item { width: 1; height: ScreenUtil.w(24) }
                                    }
                                }
                                Item {
                                    width: tabViews.width
                                    height: personal.height + ScreenUtil.w(12)
                                    visible: x + width > tabViews.contentX && x < tabViews.contentX + tabViews.width
                                    AiIncomeAnalyzePersonalPage { id: personal; x: root.margin; y: ScreenUtil.w(12); width: parent.width - 2 * root.margin; ctrl: root.ctrl }
                                }
                                Item {
                                    width: tabViews.width
                                    height: team.height + ScreenUtil.w(12)
                                    visible: x + width > tabViews.contentX && x < tabViews.contentX + tabViews.width
                                    AiIncomeAnalyzeTeamPage { id: team; x: root.margin; y: ScreenUtil.w(12); width: parent.width - 2 * root.margin; ctrl: root.ctrl }
                                }
                            }
                            // The view and the tab bar follow one index: a tap moves the view, a swipe the bar.
                            Component.onCompleted: {
                                currentIndex = root.ctrl ? root.ctrl.tabIndex : 0
                                positionViewAtIndex(currentIndex, ListView.Beginning)
                            }
                            onCurrentIndexChanged: if (root.ctrl && root.ctrl.tabIndex !== currentIndex) root.ctrl.tabIndex = currentIndex
                            Connections {
                                target: root.ctrl
                                function onTabIndexChanged() {
                                    if (tabViews.currentIndex !== root.ctrl.tabIndex)
                                        tabViews.currentIndex = root.ctrl.tabIndex
                                }
                            }
                        }
                    }
                }
                // The tab bar scrolls with the header, then stays at the top.
                Rectangle {
                    id: tabBar
                    objectName: "aiIncomeTabBar"
                    width: parent.width
                    height: ScreenUtil.w(50)
                    y: Math.max(0, header.height - flick.contentY)
                    color: AppTheme.colors.bg2
                    // Left-aligned; longer titles scroll sideways instead of running off the edge.
                    Flickable {
                        objectName: "aiIncomeTabScroll"
                        anchors.fill: parent
                        contentWidth: tabRow.width + 2 * root.margin
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        Row {
                            id: tabRow
                            x: root.margin
                            height: parent.height
                            spacing: ScreenUtil.w(24)
                            Repeater {
                                model: root.ctrl.tabTitles
                                Item {
                                    id: tabItem
                                    required property var modelData
                                    required property int index
                                    objectName: "aiIncomeTab" + index
                                    width: tabLabel.implicitWidth
                                    height: parent.height
                                    AiLabelText {
                                        id: tabLabel
                                        anchors.centerIn: parent
                                        text: tabItem.modelData
                                        size: 15
                                        bold: root.ctrl.tabIndex === tabItem.index
                                        look: root.ctrl.tabIndex === tabItem.index ? "primary" : "secondary"
                                        wrapMode: Text.NoWrap
                                    }
                                    TabSizeIndicator {
                                        objectName: "aiIncomeTabIndicator_" + tabItem.index
                                        visible: root.ctrl.tabIndex === tabItem.index
                                        anchors.fill: parent
                                        insets: ({left: 0, top: 0, right: 0, bottom: ScreenUtil.w(6)})
                                        indicatorWidth: ScreenUtil.w(16)
                                        borderSide: ({color: AppTheme.colors.textPrimary, width: ScreenUtil.w(3)})
                                    }
                                    TapHandler { onTapped: root.ctrl.tabIndex = tabItem.index }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
