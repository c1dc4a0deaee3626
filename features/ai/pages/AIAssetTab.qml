import QtQuick
import QtQuick.Layouts
import App
import App.features.ai
import App.features.asset
import App.features.trade
import App.features.user_guide

// The AI account tab of the assets page: totals with the eye and the fiat line, yesterday's
// earnings, the shortcuts, the node plan entry and the history icon, then a tab bar pinned at the
// top over the four kept-alive sub-pages. The account check runs each time the tab comes fully into
// view after having been fully out of view.
VisibilityDetector {
    id: root
    objectName: "aiAssetTab"
    key: "ai_asset_tab"
    readonly property var ai: binding.safeController
    readonly property bool hidden: root.ai ? root.ai.hideAssetAmount : false
    readonly property real margin: ScreenUtil.w(16)
    // The sub-page shown: the controller's tab selection, shared by both bars and the pages.
    readonly property var tabs: root.ai ? root.ai.tabController : null
    readonly property int tabIndex: root.tabs ? root.tabs.index : 0
    property bool tourOffered: false

    PageControllerBinding {
        id: binding
        typeName: "AIAssetController"
        deleteOnClose: false
    }

    onVisibilityChanged: function(key, fraction) {
        if (root.ai)
            root.ai.reportVisibleFraction(fraction)
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
    }

    Flickable {
        id: flick
        objectName: "aiAssetFlick"
        anchors.fill: parent
        // Whole pixels, so no row of the scrolled content shows above the pinned bar.
        anchors.topMargin: Math.ceil(ScreenUtil.statusBarHeight + 40)
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: flick.width

            Column {
                id: header
                x: root.margin
                width: parent.width - 2 * root.margin
                topPadding: ScreenUtil.w(12)
                spacing: ScreenUtil.w(8)

                Item {
                    width: parent.width
                    height: ScreenUtil.w(24)
                    Row {
                        objectName: "aiAssetEyeRow"
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.w(4)
                        AiLabelText { text: Lt.text("ai_asset_valuation"); look: "secondary"; size: 14; anchors.verticalCenter: parent.verticalCenter }
                        ThemedImage {
                            objectName: "aiAssetEye"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            source: root.hidden ? "assets/ravu_images/asset/eye_hide.svg" : "assets/ravu_images/asset/eye_show.svg"
                            tint: AppTheme.colors.textSecondary
                        }
                        TapHandler { onTapped: if (root.ai) root.ai.hideAssetAmount = !root.ai.hideAssetAmount }
                    }
                    ThemedImage {
                        objectName: "aiAssetHistory"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(24)
                        height: ScreenUtil.w(24)
                        source: "assets/ravu_images/asset/record.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: if (root.ai) root.ai.openHistory() }
                    }
                }

                Row {
                    width: parent.width
                    spacing: ScreenUtil.w(6)
                    AutoSizeText {
                        objectName: "aiAssetTotal"
                        width: Math.min(implicitWidth, parent.width - coin.width - ScreenUtil.w(6))
                        text: root.hidden ? "******" : (root.ai ? root.ai.totalAssetAmountText : "--")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(28)
                        font.weight: Font.Bold
                    }
                    // The account tour, the first time the selector is fully on screen (the tour
                    // itself shows once per user).
                    LifecycleWrapper {
                        id: coin
                        key: "ai_asset_intro_account_key"
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: ScreenUtil.w(6)
                        width: coinRow.width
                        height: coinRow.height
                        onBecameVisible: if (!root.tourOffered) {
                            root.tourOffered = true
                            UserIntro.show("account", root)
                        }
                        Row {
                            id: coinRow
                            objectName: "aiAssetCoin"
                            spacing: 2
                            AiLabelText { text: root.ai ? root.ai.cryptoName : "USDT"; size: 14 }
                            ThemedImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                source: "assets/ravu_images/asset/caret_down.svg"
                                tint: AppTheme.colors.textPrimary
                            }
                            TapHandler { onTapped: AssetServices.openValuationSheet() }
                        }
                    }
                }

                AiLabelText {
                    objectName: "aiAssetFiat"
                    text: root.ai ? root.ai.fiatLine : ""
                    look: "secondary"
                    size: 13
                }

                // A tap on the row outside the label opens the income analysis (when it is on).
                Item {
                    objectName: "aiAssetYesterday"
                    width: parent.width
                    height: yesterdayRow.implicitHeight
                    MouseArea {
                        objectName: "aiAssetYesterdayArea"
                        anchors.fill: parent
                        onClicked: if (root.ai) root.ai.openIncomeAnalysis()
                    }
                    Row {
                        id: yesterdayRow
                        spacing: ScreenUtil.w(6)
                        DashedUnderlineText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("ai_text_yesterday_earnings")
                            title: Lt.text("ai_text_yesterday_earnings")
                            content: Lt.text("vevoz_revenue_analysis_yesterday_income_formula")
                            size: 13
                        }
                        AiLabelText {
                            objectName: "aiAssetYesterdayAmount"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.ai ? root.ai.yesterdayText : ""
                            color: AppTheme.colors.brand
                            size: 13
                            bold: true
                        }
                        ExImage {
                            objectName: "aiAssetYesterdayArrow"
                            visible: root.ai ? root.ai.isProfitAnalysisEnabled : false
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(14)
                            height: ScreenUtil.w(14)
                            name: "arrow_right_small"
                        }
                    }
                }

                // Equally wide icon-over-label cells; VeVoz is the brand-coloured one with white text.
                Row {
                    id: shortcuts
                    objectName: "aiAssetShortcuts"
                    width: parent.width
                    spacing: ScreenUtil.w(8)
                    // One height for all: the tallest cell's (a label may take two lines).
                    readonly property real cellHeight: {
                        let tallest = 0
                        for (let i = 0; i < children.length; ++i)
                            if (children[i].contentHeight !== undefined)
                                tallest = Math.max(tallest, children[i].contentHeight)
                        return tallest
                    }
                    readonly property var cells: [
                        { "name": "vevoz", "label": Lt.text("ai_text_text_42e20f"), "icon": "assets/ravu_images/asset/ai_vevoz.svg", "shown": true },
                        { "name": "exchange", "label": Lt.text("ai_text_exchange"), "icon": "assets/ravu_images/asset/ai_exchange.svg", "shown": true },
                        { "name": "transfer", "label": Lt.text("do_transfer"), "icon": "assets/ravu_images/asset/transfer.svg", "shown": true },
                        { "name": "analysis", "label": Lt.text("vevoz_revenue_analysis_earnings_analysis"),
                          "icon": "assets/ravu_images/asset/ai_revenue_analysis.svg",
                          "shown": root.ai ? root.ai.isProfitAnalysisEnabled : false }
                    ].filter(function(c) { return c.shown })
                    Repeater {
                        model: shortcuts.cells
                        delegate: Rectangle {
                            id: cell
                            required property var modelData
                            required property int index
                            readonly property bool highlighted: index === 0
                            objectName: "aiShortcut_" + modelData.name
                            width: (shortcuts.width - (shortcuts.cells.length - 1) * shortcuts.spacing) / shortcuts.cells.length
                            readonly property real contentHeight: cellColumn.implicitHeight + ScreenUtil.w(16)
                            height: Math.max(contentHeight, shortcuts.cellHeight)
                            radius: ScreenUtil.w(8)
                            color: cell.highlighted ? AppTheme.colors.brand : AppTheme.colors.bg3
                            Column {
                                id: cellColumn
                                anchors.centerIn: parent
                                width: parent.width - ScreenUtil.w(8)
                                spacing: ScreenUtil.w(4)
                                ThemedImage {
                                    objectName: cell.objectName + "Icon"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: ScreenUtil.w(24)
                                    height: ScreenUtil.w(24)
                                    source: cell.modelData.icon
                                    tint: cell.highlighted ? AppTheme.colors.white : AppTheme.colors.textPrimary
                                }
                                Text { textFormat: Text.PlainText
                                    objectName: cell.objectName + "Label"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    text: cell.modelData.label
                                    color: cell.highlighted ? AppTheme.colors.white : AppTheme.colors.textPrimary
                                    font.family: AppTheme.fontFamily
                                    font.pointSize: ScreenUtil.spFont(12)
                                    font.weight: Font.Medium
                                }
                            }
                            TapHandler { onTapped: if (root.ai) root.ai.tapShortcut(cell.modelData.name) }
                        }
                    }
                }

                VipCustomerServiceEntry {
                    width: parent.width
                    entry: root.ai ? root.ai.vipEntry : null
                    isLogin: root.ai ? root.ai.signedIn : false
                }

                SeckillBannerWidget {
                    objectName: "aiAssetSeckillBanner"
                    width: parent.width
                    // The assets page keeps this tab alive beside the shown one.
                    inView: root.visibleFraction !== 0
                    bannerType: "vevoz"
                    onTapped: (activity) => {
                        if (activity)
                            DailyGoldNavigation.navigateToSeckill(String(activity.activityId || ""), String(activity.sessionId || ""))
                    }
                }

                Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }

                Item {
                    objectName: "aiAssetNodePlan"
                    visible: root.ai ? root.ai.showNodePlan : false
                    width: parent.width
                    height: visible ? ScreenUtil.w(44) : 0
                    AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_node_plan"); size: 14 }
                    ExImage {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(16)
                        height: ScreenUtil.w(16)
                        name: "arrow_right_small"
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                    TapHandler { onTapped: if (root.ai) root.ai.openNodePlan() }
                }
            }

            AiAssetTabBar {
                id: inlineBar
                width: parent.width
                current: root.tabIndex
                onChosen: function(index) { if (root.tabs) root.tabs.index = index }
            }

            StackLayout {
                id: subPages
                objectName: "aiAssetSubPages"
                width: parent.width
                currentIndex: root.tabIndex
                height: children.length > root.tabIndex ? children[root.tabIndex].implicitHeight : 0

                AiAssetBotPage { objectName: "aiAssetBotPage"; ai: root.ai; Layout.fillWidth: true }
                AiProfitPoolPage { objectName: "aiProfitPoolPage"; ai: root.ai; Layout.fillWidth: true }
                AiAssetTeamPage { objectName: "aiAssetTeamPage"; ai: root.ai; Layout.fillWidth: true }
                AiAssetAllListPage { objectName: "aiAssetAllPage"; ai: root.ai; Layout.fillWidth: true }
            }
        }
    }

    // The bar stays at the top once the header has scrolled away.
    StickyTabBarDelegate {
        objectName: "aiAssetPinnedBar"
        width: parent.width
        flickable: flick
        anchorItem: inlineBar
        minExtent: inlineBar.height
        AiAssetTabBar {
            anchors.fill: parent
            current: root.tabIndex
            onChosen: function(index) { if (root.tabs) root.tabs.index = index }
        }
    }
}
