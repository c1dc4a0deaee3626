import QtQuick
import App

// The SVIP reward pool: the user's level, the pool's figures, its rules, and the injection and
// release records page by page; a retry view when a part of the pool did not load.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property real margin: ScreenUtil.w(16)

    objectName: "svipRewardPoolPage"
    controllerType: "SvipRewardPoolController"
    backgroundColor: AppTheme.colors.bg2
    appBar: Component { CommonAppBar { title: Lt.text("ai_svip_reward_pool_nav_title") } }

    Flickable {
        id: flick
        objectName: "svipPoolScroll"
        anchors.fill: parent
        contentHeight: body.height + ScreenUtil.w(24)
        clip: true
        onAtYEndChanged: if (atYEnd && root.ctrl && !root.ctrl.showRetry) root.ctrl.loadMore(root.ctrl.tabIndex)

        Column {
            id: body
            x: root.margin
            width: flick.width - 2 * root.margin
            spacing: ScreenUtil.w(12)

            Rectangle {
                objectName: "svipPoolMemberCard"
                width: parent.width
                height: Math.max(ScreenUtil.w(72), memberRow.height + ScreenUtil.w(24))
                radius: ScreenUtil.w(8)
                color: AppTheme.colors.bgCommonPrimary
                Row {
                    id: memberRow
                    x: ScreenUtil.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(10)
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(40)
                        height: width
                        source: root.ctrl ? "qrc:/assets/images/my_team/vip" + root.ctrl.currentLevel + ".png" : ""
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: body.width - ScreenUtil.w(74)
                        AiLabelText { objectName: "svipPoolLevel"; text: root.ctrl ? root.ctrl.levelName : ""; size: 16; bold: true }
                        AiLabelText { objectName: "svipPoolRefreshNote"; width: parent.width; text: root.ctrl ? root.ctrl.refreshNote : ""; size: 11; look: "secondary" }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: summary.height + ScreenUtil.w(24)
                radius: ScreenUtil.w(8)
                color: AppTheme.colors.bgCommonPrimary
                Column {
                    id: summary
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(8)
                    AiLabelText { text: Lt.text("ai_svip_reward_pool_summary_title"); bold: true }
                    Repeater {
                        model: [
                            { "key": "svipPoolTotal", "label": Lt.text("ai_svip_reward_pool_total_reward"), "value": root.ctrl ? root.ctrl.poolTotal : "0" },
                            { "key": "svipPoolReleased", "label": Lt.text("ai_svip_reward_pool_total_released"), "value": root.ctrl ? root.ctrl.totalReleased : "0" },
                            { "key": "svipPoolHistMax", "label": Lt.text("ai_svip_reward_pool_hist_max_aum"), "value": root.ctrl ? root.ctrl.histMaxAum : "0" }
                        ]
                        delegate: Item {
                            id: kv
                            required property var modelData
                            width: summary.width
                            height: Math.max(label.height, value.height)
                            AiLabelText { id: label; width: parent.width * 0.6; text: kv.modelData.label; size: 12; look: "secondary" }
                            AiLabelText { id: value; objectName: kv.modelData.key; anchors.right: parent.right; text: kv.modelData.value + " USDT"; size: 13; bold: true }
                        }
                    }
                }
            }

            Repeater {
                model: [
                    { "key": "svipPoolInjectRules", "title": Lt.text("ai_svip_reward_pool_rule_inject_title"), "open": root.ctrl ? root.ctrl.injectRulesExpanded : false,
                      "bullets": [Lt.text("ai_svip_reward_pool_rule_inject_1"), Lt.text("ai_svip_reward_pool_rule_inject_2"), Lt.text("ai_svip_reward_pool_rule_inject_3"), Lt.text("ai_svip_reward_pool_rule_inject_4")] },
                    { "key": "svipPoolPayoutRules", "title": Lt.text("ai_svip_reward_pool_rule_payout_title"), "open": root.ctrl ? root.ctrl.payoutRulesExpanded : false,
                      "bullets": [Lt.text("ai_svip_reward_pool_rule_payout_1"), Lt.text("ai_svip_reward_pool_rule_payout_2"), Lt.text("ai_svip_reward_pool_rule_payout_3"), Lt.text("ai_svip_reward_pool_rule_payout_4")] }
                ]
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    required property int index
                    objectName: tile.modelData.key
                    width: body.width
                    height: tileBody.height + ScreenUtil.w(24)
                    radius: ScreenUtil.w(8)
                    color: AppTheme.colors.bgCommonPrimary
                    Column {
                        id: tileBody
                        x: ScreenUtil.w(12)
                        y: ScreenUtil.w(12)
                        width: parent.width - ScreenUtil.w(24)
                        spacing: ScreenUtil.w(6)
                        Item {
                            width: parent.width
                            height: ScreenUtil.w(22)
                            AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: tile.modelData.title; bold: true; size: 13 }
                            AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: tile.modelData.open ? "▲" : "▼"; size: 10; look: "secondary" }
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
                            delegate: AiLabelText { required property var modelData; width: tileBody.width; text: "• " + modelData; size: 12; look: "secondary" }
                        }
                    }
                }
            }

            // The retry view stands in for the records when a part of the pool is missing.
            Column {
                objectName: "svipPoolRetry"
                visible: root.ctrl ? root.ctrl.showRetry : false
                width: parent.width
                spacing: ScreenUtil.w(8)
                EmptyDataWidget { width: parent.width }
                Text {
                    objectName: "svipPoolRetryButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Lt.text("TENANT_MANAGE_UAA_000")
                    color: "#00BDDE"
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(14)
                    TapHandler { onTapped: root.ctrl.retry() }
                }
            }

            Column {
                objectName: "svipPoolRecords"
                visible: root.ctrl ? !root.ctrl.showRetry : false
                width: parent.width
                spacing: ScreenUtil.w(8)
                Row {
                    spacing: ScreenUtil.w(20)
                    height: ScreenUtil.w(36)
                    Repeater {
                        model: [Lt.text("ai_svip_reward_pool_tab_injection"), Lt.text("ai_svip_reward_pool_tab_claim")]
                        delegate: Item {
                            id: tab
                            required property var modelData
                            required property int index
                            objectName: "svipPoolTab" + tab.index
                            width: tabLabel.implicitWidth
                            height: parent.height
                            AiLabelText {
                                id: tabLabel
                                anchors.verticalCenter: parent.verticalCenter
                                text: tab.modelData
                                bold: root.ctrl && root.ctrl.tabIndex === tab.index
                                look: root.ctrl && root.ctrl.tabIndex === tab.index ? "primary" : "secondary"
                            }
                            Rectangle {
                                visible: root.ctrl && root.ctrl.tabIndex === tab.index
                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: ScreenUtil.w(16)
                                height: 3
                                color: AppTheme.colors.textPrimary
                            }
                            TapHandler { onTapped: root.ctrl.tabIndex = tab.index }
                        }
                    }
                }
                AiLabelText {
                    objectName: "svipPoolTodayNote"
                    visible: root.ctrl ? root.ctrl.tabIndex === 0 && root.ctrl.todayNewAmount !== "" : false
                    width: parent.width
                    text: root.ctrl ? Lt.text("ai_svip_reward_pool_today_added") + " " + root.ctrl.todayNewAmount + " USDT · " + root.ctrl.todayNote : ""
                    size: 11
                    look: "secondary"
                }
                EmptyDataWidget {
                    objectName: "svipPoolRecordsEmpty"
                    visible: root.ctrl ? (root.ctrl.tabIndex === 0 ? root.ctrl.injectionRows.length : root.ctrl.claimRows.length) === 0 : false
                    width: parent.width
                }
                Repeater {
                    model: root.ctrl ? (root.ctrl.tabIndex === 0 ? root.ctrl.injectionRows : root.ctrl.claimRows) : []
                    delegate: Rectangle {
                        id: record
                        required property var modelData
                        required property int index
                        objectName: "svipPoolRecord" + record.index
                        width: body.width
                        height: recordBody.height + ScreenUtil.w(20)
                        radius: ScreenUtil.w(8)
                        color: AppTheme.colors.bgCommonPrimary
                        Column {
                            id: recordBody
                            x: ScreenUtil.w(12)
                            y: ScreenUtil.w(10)
                            width: parent.width - ScreenUtil.w(24)
                            spacing: ScreenUtil.w(6)
                            Item {
                                width: parent.width
                                height: ScreenUtil.w(20)
                                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: record.modelData.date; size: 13; bold: true }
                                AiLabelText {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: (root.ctrl.tabIndex === 0 ? "+" + record.modelData.inAmount : record.modelData.outAmount) + " USDT"
                                    size: 13
                                    look: "accent"
                                }
                                TapHandler { onTapped: root.ctrl.toggleRecord(root.ctrl.tabIndex, record.index) }
                            }
                            Repeater {
                                model: !record.modelData.expanded ? [] : root.ctrl.tabIndex === 0
                                    ? [[Lt.text("ai_svip_reward_pool_entry_new_fixed"), record.modelData.newFixed],
                                       [Lt.text("ai_svip_reward_pool_entry_reward_ratio"), record.modelData.ratio],
                                       [Lt.text("ai_svip_reward_pool_entry_new_incentive"), record.modelData.inAmount]]
                                    : [[Lt.text("ai_svip_reward_pool_team_aum"), record.modelData.aum],
                                       [Lt.text("ai_svip_reward_pool_hist_max_aum"), record.modelData.histMax],
                                       [Lt.text("ai_svip_reward_pool_growth"), record.modelData.growth],
                                       [Lt.text("ai_svip_reward_pool_incentive_pool_total"), record.modelData.before]]
                                delegate: Item {
                                    id: detail
                                    required property var modelData
                                    width: recordBody.width
                                    height: Math.max(detailLabel.height, ScreenUtil.w(18))
                                    AiLabelText { id: detailLabel; width: parent.width * 0.6; text: detail.modelData[0]; size: 12; look: "secondary" }
                                    AiLabelText { anchors.right: parent.right; text: detail.modelData[1]; size: 12 }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
