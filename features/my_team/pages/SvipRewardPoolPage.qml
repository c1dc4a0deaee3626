import QtQuick
import App
import App.features.ai

// The SVIP reward pool: the user's level, the pool's figures, what the pool is, its rules, and the
// injection and release records page by page under a pinned tab bar; a retry view when a part of
// the pool did not load.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property real margin: ScreenUtil.w(16)
    readonly property string calculating: Lt.text("options_calculating") + ".."
    // The shown tab's load-more footer.
    readonly property var footer: root.ctrl ? (root.ctrl.tabIndex === 0 ? root.ctrl.injectionRefreshController : root.ctrl.claimRefreshController) : null

    objectName: "svipRewardPoolPage"
    controllerType: "SvipRewardPoolController"
    backgroundColor: AppTheme.colors.bg2
    appBar: Component { CommonAppBar { title: Lt.text("ai_svip_reward_pool_nav_title") } }

    // A bordered box of the page.
    component Box: Rectangle {
        width: parent ? parent.width : 0
        radius: ScreenUtil.w(8)
        color: AppTheme.colors.bgCommonPrimary
        border.width: 1
        border.color: AppTheme.colors.borderDefault
    }

    // Label on the left taking the free width, value on the right.
    component DetailRow: Item {
        id: detailRow
        property string label
        property string value
        property bool brand: false
        property bool dim: false
        property string valueName
        width: parent ? parent.width : 0
        height: Math.max(rowLabel.implicitHeight, rowValue.implicitHeight, ScreenUtil.w(18))
        AiLabelText {
            id: rowLabel
            anchors.left: parent.left
            anchors.right: rowValue.left
            anchors.rightMargin: ScreenUtil.w(8)
            text: detailRow.label
            size: 12
            look: "secondary"
        }
        Text {
            id: rowValue
            objectName: detailRow.valueName
            anchors.right: parent.right
            textFormat: Text.PlainText
            text: detailRow.value
            color: detailRow.brand ? AppTheme.colors.brand : detailRow.dim ? AppTheme.colors.textSecondary : AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(12)
        }
    }

    component Arrow: ThemedImage {
        property bool open: false
        width: ScreenUtil.w(14)
        height: ScreenUtil.w(14)
        source: open ? "assets/image/svg/icon_arrow_forward.svg" : "assets/image/svg/icon_arrow_down.svg"
        tint: AppTheme.colors.textSecondary
    }

    // "Pool Injection Details" and "Reward Claim Details"; drawn inline and, once scrolled away, pinned.
    component PoolTabBar: Item {
        id: bar
        property string prefix
        property var ctrl: null
        property real margin: 0
        height: ScreenUtil.w(40)
        Rectangle { anchors.fill: parent; color: AppTheme.colors.bg2 }
        Row {
            x: bar.margin
            height: parent.height
            spacing: ScreenUtil.w(20)
            Repeater {
                model: [Lt.text("ai_svip_reward_pool_tab_injection"), Lt.text("ai_svip_reward_pool_tab_claim")]
                delegate: Item {
                    id: tab
                    required property var modelData
                    required property int index
                    readonly property bool current: bar.ctrl !== null && bar.ctrl.tabIndex === tab.index
                    objectName: bar.prefix + tab.index
                    width: tabLabel.implicitWidth
                    height: parent.height
                    AiLabelText {
                        id: tabLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.modelData
                        bold: tab.current
                        look: tab.current ? "primary" : "secondary"
                    }
                    TabSizeIndicator {
                        objectName: bar.prefix + "Indicator" + tab.index
                        visible: tab.current
                        anchors.fill: parent
                        indicatorWidth: ScreenUtil.w(16)
                        borderSide: ({color: AppTheme.colors.textPrimary, width: 3})
                    }
                    TapHandler { onTapped: bar.ctrl.tabIndex = tab.index }
                }
            }
        }
    }

    // Each tab's records load their next page at the end, through that tab's footer; no pull-down.
    PullToRefresh {
        id: pull
        objectName: "svipPoolPull"
        anchors.fill: parent
        visible: !(root.ctrl && root.ctrl.showRetry)
        controller: root.footer
        enablePullDown: false
        enablePullUp: true
        onLoadMore: if (root.ctrl) root.ctrl.loadMore(root.ctrl.tabIndex)

        Flickable {
            id: flick
            objectName: "svipPoolScroll"
            anchors.fill: parent
            contentHeight: body.height + ScreenUtil.w(24)
            clip: true
            onAtYEndChanged: if (atYEnd && root.footer && root.ctrl && !root.ctrl.isLoading && !root.ctrl.showRetry) root.footer.beginLoading()

            Column {
                id: body
                x: root.margin
                width: flick.width - 2 * root.margin
                spacing: ScreenUtil.w(12)

                Box {
                    objectName: "svipPoolMemberCard"
                    height: ScreenUtil.w(64)
                    color: Qt.rgba(0, 0.741, 0.871, 0.12)
                    border.color: Qt.rgba(0, 0.741, 0.871, 0.4)
                    Image {
                        id: levelImage
                        x: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(40)
                        height: width
                        source: root.ctrl ? "qrc:/assets/images/my_team/vip" + root.ctrl.currentLevel + ".png" : ""
                    }
                    AiLabelText {
                        objectName: "svipPoolLevel"
                        anchors.left: levelImage.right
                        anchors.leftMargin: ScreenUtil.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.ctrl ? root.ctrl.levelName : ""
                        size: 16
                        bold: true
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: uid.implicitWidth + ScreenUtil.w(16)
                        height: uid.implicitHeight + ScreenUtil.w(6)
                        radius: height / 2
                        color: AppTheme.colors.bg2
                        AiLabelText {
                            id: uid
                            objectName: "svipPoolUid"
                            anchors.centerIn: parent
                            text: "UID:" + (root.ctrl ? root.ctrl.userId : "")
                            size: 11
                            look: "secondary"
                        }
                    }
                }

                Box {
                    height: summary.height + ScreenUtil.w(24)
                    Column {
                        id: summary
                        x: ScreenUtil.w(12)
                        y: ScreenUtil.w(12)
                        width: parent.width - ScreenUtil.w(24)
                        spacing: ScreenUtil.w(8)
                        AiLabelText { text: Lt.text("ai_svip_reward_pool_summary_title"); bold: true }
                        DetailRow { label: Lt.text("ai_svip_reward_pool_total_reward"); value: (root.ctrl ? root.ctrl.poolTotal : "0") + " USDQ"; valueName: "svipPoolTotal" }
                        DetailRow { label: Lt.text("ai_svip_reward_pool_total_released"); value: (root.ctrl ? root.ctrl.totalReleased : "0") + " USDQ"; valueName: "svipPoolReleased" }
                    }
                }

                Column {
                    objectName: "svipPoolExplanation"
                    width: parent.width
                    spacing: ScreenUtil.w(6)
                    AiLabelText { text: Lt.text("ai_svip_reward_pool_explain_title"); bold: true; size: 14 }
                    Repeater {
                        model: [Lt.text("ai_svip_reward_pool_explain_bullet_1"), Lt.text("ai_svip_reward_pool_explain_bullet_2"),
                                Lt.text("ai_svip_reward_pool_explain_bullet_3")]
                        delegate: AiLabelText {
                            required property var modelData
                            required property int index
                            objectName: "svipPoolExplain" + index
                            width: body.width
                            text: "• " + modelData
                            size: 12
                            look: "secondary"
                        }
                    }
                }

                Repeater {
                    model: [
                        { "key": "svipPoolInjectRules", "title": Lt.text("ai_svip_reward_pool_rule_inject_title"), "open": root.ctrl ? root.ctrl.injectRulesExpanded : false,
                          "bullets": [Lt.text("ai_svip_reward_pool_rule_inject_1"), Lt.text("ai_svip_reward_pool_rule_inject_2"), Lt.text("ai_svip_reward_pool_rule_inject_3"), Lt.text("ai_svip_reward_pool_rule_inject_4")] },
                        { "key": "svipPoolPayoutRules", "title": Lt.text("ai_svip_reward_pool_rule_payout_title"), "open": root.ctrl ? root.ctrl.payoutRulesExpanded : false,
                          "bullets": [Lt.text("ai_svip_reward_pool_rule_payout_1"), Lt.text("ai_svip_reward_pool_rule_payout_2"), Lt.text("ai_svip_reward_pool_rule_payout_3"), Lt.text("ai_svip_reward_pool_rule_payout_4"),
                                      Lt.text("ai_svip_reward_pool_rule_payout_tip")] }
                    ]
                    delegate: Box {
                        id: tile
                        required property var modelData
                        required property int index
                        objectName: tile.modelData.key
                        height: tileBody.height + ScreenUtil.w(24)
                        Column {
                            id: tileBody
                            x: ScreenUtil.w(12)
                            y: ScreenUtil.w(12)
                            width: parent.width - ScreenUtil.w(24)
                            spacing: ScreenUtil.w(6)
                            Item {
                                objectName: tile.modelData.key + "Header"
                                width: parent.width
                                height: ScreenUtil.w(22)
                                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: tile.modelData.title; bold: true; size: 13 }
                                Arrow { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; open: tile.modelData.open }
                                TapHandler {
                                    onTapped: {
                                        if (tile.index === 0)
                                            root.ctrl.injectRulesExpanded = !root.ctrl.injectRulesExpanded
                                        else
                                            root.ctrl.payoutRulesExpanded = !root.ctrl.payoutRulesExpanded
                                    }
                                }
                            }
                            Repeater {
                                model: tile.modelData.open ? tile.modelData.bullets : []
                                // The distribution rules end with their tip, which carries no bullet.
                                delegate: AiLabelText {
                                    required property var modelData
                                    required property int index
                                    objectName: tile.modelData.key + "Line" + index
                                    width: tileBody.width
                                    text: (index < 4 ? "• " : "") + modelData
                                    size: 12
                                    look: "secondary"
                                }
                            }
                        }
                    }
                }

                Column {
                    id: records
                    objectName: "svipPoolRecords"
                    width: parent.width
                    spacing: ScreenUtil.w(8)
                    // A sideways swipe over the records turns to the neighbouring tab, as a tab view does.
                    DragHandler {
                        id: swipe
                        objectName: "svipPoolSwipe"
                        property real startX: 0
                        property real lastX: 0
                        target: null
                        xAxis.enabled: true
                        yAxis.enabled: false
                        onCentroidChanged: if (active) swipe.lastX = centroid.scenePosition.x
                        onActiveChanged: {
                            if (active) {
                                swipe.startX = centroid.scenePressPosition.x
                                swipe.lastX = swipe.startX
                                return
                            }
                            const dx = swipe.lastX - swipe.startX
                            if (!root.ctrl || Math.abs(dx) < records.width / 4)
                                return
                            if (dx < 0 && root.ctrl.tabIndex === 0)
                                root.ctrl.tabIndex = 1
                            else if (dx > 0 && root.ctrl.tabIndex === 1)
                                root.ctrl.tabIndex = 0
                        }
                    }
                    PoolTabBar {
                        id: inlineBar
                        prefix: "svipPoolTab"
                        ctrl: root.ctrl
                        margin: root.margin
                        x: -root.margin
                        width: flick.width
                    }
                    AiLabelText {
                        objectName: "svipPoolRefreshNote"
                        width: parent.width
                        text: root.ctrl ? root.ctrl.refreshNote : ""
                        size: 11
                        look: "secondary"
                    }
                    // "Today": nothing of today is settled yet, so its figures read "Calculating..".
                    Box {
                        objectName: "svipPoolToday"
                        height: today.height + ScreenUtil.w(24)
                        Column {
                            id: today
                            x: ScreenUtil.w(12)
                            y: ScreenUtil.w(12)
                            width: parent.width - ScreenUtil.w(24)
                            spacing: ScreenUtil.w(8)
                            AiLabelText { text: Lt.text("today"); bold: true; size: 14 }
                            AiLabelText { objectName: "svipPoolTodayNote"; width: parent.width; text: root.ctrl ? root.ctrl.todayNote : ""; size: 11; look: "secondary" }
                            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                            DetailRow {
                                label: Lt.text("ai_svip_reward_pool_today_added")
                                value: root.calculating
                                valueName: "svipPoolTodayAdded"
                                dim: root.ctrl ? root.ctrl.tabIndex === 0 && root.ctrl.todayNewAmount === "" : true
                            }
                            Repeater {
                                model: root.ctrl && root.ctrl.tabIndex === 1
                                    ? [[Lt.text("ai_svip_reward_pool_team_aum"), root.calculating],
                                       [Lt.text("ai_svip_reward_pool_hist_max_aum"), "$" + root.ctrl.todayHistMaxAum],
                                       [Lt.text("ai_svip_reward_pool_growth"), root.calculating],
                                       [Lt.text("ai_svip_reward_pool_incentive_pool_total"), "$" + root.ctrl.todayPoolTotal],
                                       [Lt.text("ai_svip_reward_pool_expected_release"), root.calculating]]
                                    : []
                                delegate: DetailRow {
                                    required property var modelData
                                    required property int index
                                    label: modelData[0]
                                    value: modelData[1]
                                    valueName: "svipPoolTodayClaim" + index
                                }
                            }
                        }
                    }
                    EmptyDataWidget {
                        objectName: "svipPoolRecordsEmpty"
                        visible: root.ctrl ? (root.ctrl.tabIndex === 0 ? root.ctrl.injectionRows.length : root.ctrl.claimRows.length) === 0 : false
                        width: parent.width
                    }
                    Repeater {
                        model: root.ctrl ? (root.ctrl.tabIndex === 0 ? root.ctrl.injectionRows : root.ctrl.claimRows) : []
                        delegate: Box {
                            id: record
                            required property var modelData
                            required property int index
                            readonly property bool injection: root.ctrl.tabIndex === 0
                            objectName: "svipPoolRecord" + record.index
                            height: recordBody.height + ScreenUtil.w(20)
                            Column {
                                id: recordBody
                                x: ScreenUtil.w(12)
                                y: ScreenUtil.w(10)
                                width: parent.width - ScreenUtil.w(24)
                                spacing: ScreenUtil.w(6)
                                Item {
                                    objectName: "svipPoolRecordHeader" + record.index
                                    width: parent.width
                                    height: ScreenUtil.w(20)
                                    AiLabelText {
                                        anchors.left: parent.left
                                        anchors.right: recordAmount.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: record.modelData.date
                                        size: 13
                                        bold: true
                                    }
                                    Text {
                                        id: recordAmount
                                        objectName: "svipPoolRecordAmount" + record.index
                                        anchors.right: recordArrow.left
                                        anchors.rightMargin: ScreenUtil.w(6)
                                        anchors.verticalCenter: parent.verticalCenter
                                        textFormat: Text.PlainText
                                        text: record.injection ? "+$" + record.modelData.inAmount : "+" + record.modelData.outAmount
                                        color: AppTheme.colors.brand
                                        font.family: AppTheme.fontFamily
                                        font.pointSize: ScreenUtil.spFont(13)
                                    }
                                    Arrow { id: recordArrow; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; open: record.modelData.expanded === true }
                                    TapHandler { onTapped: root.ctrl.toggleRecord(root.ctrl.tabIndex, record.index) }
                                }
                                Rectangle { visible: record.modelData.expanded === true; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                                Repeater {
                                    model: record.modelData.expanded !== true ? [] : record.injection
                                        ? [[Lt.text("ai_svip_reward_pool_entry_new_fixed"), "$" + record.modelData.newFixed, false],
                                           [Lt.text("ai_svip_reward_pool_entry_reward_ratio"), record.modelData.ratio, false],
                                           [Lt.text("ai_svip_reward_pool_entry_new_incentive"), "+$" + record.modelData.inAmount, true]]
                                        : [[Lt.text("team_daily_team_performance"), "$" + record.modelData.newFixed, false],
                                           [Lt.text("ai_svip_reward_pool_team_aum"), "$" + record.modelData.aum, true],
                                           [Lt.text("ai_svip_reward_pool_hist_max_aum"), "$" + record.modelData.histMax, false],
                                           [Lt.text("ai_svip_reward_pool_growth"), "+" + record.modelData.growth, true],
                                           [Lt.text("ai_svip_reward_pool_incentive_pool_total"), "$" + record.modelData.before, false],
                                           [Lt.text("ai_svip_reward_pool_expected_release"), "$" + record.modelData.outAmount, true]]
                                    delegate: DetailRow {
                                        required property var modelData
                                        required property int index
                                        label: modelData[0]
                                        value: modelData[1]
                                        brand: modelData[2]
                                        valueName: "svipPoolDetail" + record.index + "_" + index
                                    }
                                }
                            }
                        }
                    }
                    LoadFootView {
                        objectName: "svipPoolLoadFoot"
                        width: parent.width
                        visible: loadState === "loading"
                        loadState: root.footer ? root.footer.footerState : "idle"
                    }
                }
            }
        }
    }

    // When a part of the pool is missing the retry view stands alone, centred: no header or total
    // is drawn over figures that never arrived.
    Column {
        objectName: "svipPoolRetry"
        visible: root.ctrl ? root.ctrl.showRetry : false
        anchors.centerIn: parent
        width: parent.width
        spacing: ScreenUtil.w(8)
        EmptyDataWidget { width: parent.width }
        Text {
            textFormat: Text.PlainText
            objectName: "svipPoolRetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("TENANT_MANAGE_UAA_000")
            color: "#00BDDE"
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(14)
            TapHandler { onTapped: root.ctrl.retry() }
        }
    }

    // The tab bar stays at the top once its place has scrolled away.
    StickyTabBarDelegate {
        objectName: "svipPoolPinnedBar"
        visible: flick.visible && flick.contentY > records.y
        width: parent.width
        flickable: flick
        anchorItem: records
        minExtent: inlineBar.height
        PoolTabBar {
            prefix: "svipPoolPinnedTab"
            ctrl: root.ctrl
            margin: root.margin
            anchors.fill: parent
        }
    }
}
