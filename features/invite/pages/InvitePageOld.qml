import QtQuick
import App

// "/home/invitePageOld": the fading header picture, the invite code and link, the limited-time
// event with "Claim Now", the commission ratios and three tabs; "Settings" opens the code list.
BasePage {
    id: page
    property string routeName
    objectName: "invitePageOld"
    controllerType: "InvitePageController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController
    readonly property real fadeSpan: ScreenUtil.w(120)

    Component.onCompleted: if (page.ctl) page.ctl.loadNotReceived()

    InviteShareActions { id: actions }

    InviteToolbarImage {
        z: -1
        objectName: "inviteHeaderImage"
        width: parent.width
        fade: page.ctl ? page.ctl.scrollOpacity : 0
        source: AppTheme.isDarkMode ? "assets/images/invite/image_invite_bg_dark.png" : "assets/images/invite/image_invite_bg.png"
    }

    component Card: Rectangle {
        default property alias content: inner.data
        width: parent ? parent.width : 0
        height: inner.height + 32
        radius: 8
        color: AppTheme.colors.bgCommonSecondary
        Column {
            id: inner
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
        }
    }
    component Title: StyledText {
        weight: "semiBold"
        pixelSize: 16
        color: AppTheme.colors.textPrimary
    }
    component Activity: Item {
        id: activity
        property bool isDeposit: true
        signal rules()
        signal claim()
        width: parent ? parent.width : 0
        height: 84 + 12 + 36
        ThemedImage {
            id: picture
            width: 84
            height: 84
            source: activity.isDeposit ? "assets/images/invite/image_activity_1.png" : "assets/images/invite/image_activity_2.png"
        }
        Column {
            x: picture.width + 12
            width: parent.width - x
            spacing: 6
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text(activity.isDeposit ? "invite_acitivty_title_1" : "invite_acitivty_title_2")
                weight: "bold"
                pixelSize: 14
                color: AppTheme.colors.textPrimary
            }
            ThemedImage { width: parent.width; height: 4; source: "assets/images/invite/invite_green_line.svg" }
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text(activity.isDeposit ? "invite_activity_content_1" : "invite_activity_content_2")
                pixelSize: 12
                color: AppTheme.colors.textSecondary
            }
        }
        Row {
            anchors.bottom: parent.bottom
            width: parent.width
            Item {
                width: parent.width / 2
                height: 36
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    StyledText { text: Lt.text("detail_rules"); pixelSize: 12; color: AppTheme.colors.textSecondary }
                    ThemedImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "assets/images/invite/arrow_right.svg" }
                }
                CustomInkWell {
                    objectName: activity.isDeposit ? "depositRules" : "retentionRules"
                    anchors.fill: parent
                    onTap: activity.rules()
                }
            }
            XTextButton {
                backgroundColor: AppTheme.colors.btnPrimary
                objectName: activity.isDeposit ? "depositClaimNow" : "retentionClaimNow"
                width: parent.width / 2
                height: 36
                onPressed: activity.claim()
                StyledText { text: Lt.text("claim_now"); weight: "medium"; pixelSize: 13; color: AppTheme.colors.textOnBtn }
            }
        }
    }

    Flickable {
        id: list
        objectName: "invitePageOldList"
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + ScreenUtil.h(20)
        contentHeight: blocks.height + 50
        flickableDirection: Flickable.VerticalFlick
        onContentYChanged: if (page.ctl) page.ctl.onScrolled(contentY, page.fadeSpan)

        // The route's tab parameter scrolls the list down to the tabs once it is drawn.
        NumberAnimation {
            id: scrollToTabs
            target: list
            property: "contentY"
            duration: 300
            easing.type: Easing.OutCubic
        }
        Timer {
            interval: 0
            running: page.ctl !== null && page.ctl.scrollTarget >= 0
            onTriggered: {
                scrollToTabs.to = page.ctl.scrollTarget
                scrollToTabs.start()
            }
        }

        Column {
            id: blocks
            x: 16
            width: list.width - 32
            spacing: 12
            Item { width: 1; height: ScreenUtil.w(220) - 12 }

            Card {
                objectName: "inviteCodeBlock"
                Title { text: Lt.text("invite_code") }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    StyledText {
                        objectName: "oldInviteCode"
                        width: Math.min(implicitWidth, blocks.width - 80)
                        wrapMode: Text.WrapAnywhere
                        horizontalAlignment: Text.AlignHCenter
                        text: WidgetUtils.fixAutoLines(page.ctl ? page.ctl.inviteCode : "")
                        weight: "bold"
                        pixelSize: 24
                        color: AppTheme.colors.textPrimary
                    }
                    CustomInkWell {
                        objectName: "oldInviteCodeCopy"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        onTap: page.ctl.copy(page.ctl.inviteCode, "copied_to_clipboard")
                        ThemedImage { anchors.fill: parent; source: "assets/images/common/ic_copy.svg" }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: copyRow.height + 24
                    radius: 6
                    color: AppTheme.colors.bgCommonTertiary
                    CopyWidget {
                        id: copyRow
                        x: 12
                        y: 12
                        width: parent.width - 24
                        title: Lt.text("invite_link")
                        value: page.ctl ? page.ctl.inviteLink : ""
                        valueFontSize: 12
                        maxTwoLines: true
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    XTextButton {
                        backgroundColor: AppTheme.colors.btnPrimary
                        objectName: "sharePosters"
                        width: (parent.width - 12) / 2
                        height: ScreenUtil.w(40)
                        onPressed: page.ctl.openSharePoster()
                        StyledText { pixelSize: 14; text: Lt.text("share_posters"); weight: "medium"; color: AppTheme.colors.textOnBtn }
                    }
                    XTextButton {
                        objectName: "copyLink"
                        width: (parent.width - 12) / 2
                        height: ScreenUtil.w(40)
                        outlined: true
                        onPressed: page.ctl.copy(page.ctl.inviteLink, "copy_success")
                        StyledText { pixelSize: 14; text: Lt.text("copy_link"); weight: "medium"; color: AppTheme.colors.textPrimary }
                    }
                }
            }

            Card {
                objectName: "inviteActivityBlock"
                Title { text: Lt.text("timelimit_activity") }
                Activity {
                    isDeposit: true
                    onRules: page.ctl.toRules(true)
                    onClaim: page.ctl.goToReceiveReward(true)
                }
                Activity {
                    isDeposit: false
                    onRules: page.ctl.toRules(false)
                    onClaim: page.ctl.goToReceiveReward(false)
                }
            }

            Card {
                objectName: "inviteRateBlock"
                Title { text: Lt.text("trade_reward") }
                Rectangle {
                    id: rateBox
                    objectName: "inviteRateBox"
                    width: parent.width
                    height: rates.height + 24
                    radius: 6
                    color: "transparent"
                    border.width: 0.5
                    border.color: AppTheme.colors.borderDefault
                    Row {
                        id: rates
                        x: 12
                        y: 12
                        spacing: 16
                        TextWithTipsWidget {
                            objectName: "selfRate"
                            text: Lt.text("my_rebate_rate")
                            tipsTitle: Lt.text("my_rebate_rate")
                            tips: Lt.text("my_rate_tip")
                            secondTips: Lt.text("my_rate_second_tip")
                            tipsText: page.ctl ? page.ctl.selfRateText : "0%"
                            maxWidth: ScreenUtil.w(170)
                        }
                        TextWithTipsWidget {
                            objectName: "inviteeRate"
                            text: Lt.text("friend_rebate_rate")
                            tipsTitle: Lt.text("friend_rebate_rate")
                            tips: Lt.text("friend_rate_tip")
                            secondTips: Lt.text("friend_rate_second_tip")
                            tipsText: page.ctl ? page.ctl.inviteeRateText : "0%"
                            maxWidth: ScreenUtil.w(170)
                        }
                    }
                }
            }

            Rectangle {
                objectName: "inviteTabs"
                width: parent.width
                height: tabColumn.height + 16
                radius: 8
                color: AppTheme.colors.bgCommonSecondary
                Column {
                    id: tabColumn
                    width: parent.width
                    Flickable {
                        id: tabFlick
                        objectName: "inviteTabBar"
                        width: parent.width
                        height: ScreenUtil.h(40)
                        contentWidth: tabRow.width
                        // The last tab lies past a narrow screen.
                        TabStripFollower {
                            flickable: tabFlick
                            tab: page.ctl && tabs.count > page.ctl.tabIndex ? tabs.itemAt(page.ctl.tabIndex) : null
                            margin: 0
                        }
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        Row {
                            id: tabRow
                            Repeater {
                                id: tabs
                                model: ["rebate_overview", "invite_record", "invite_reward_info"]
                                Item {
                                    id: tabItem
                                    required property string modelData
                                    required property int index
                                    readonly property bool selected: page.ctl && page.ctl.tabIndex === index
                                    objectName: "inviteTab_" + index
                                    width: label.implicitWidth + 20
                                    height: ScreenUtil.h(40)
                                    StyledText {
                                        id: label
                                        objectName: "inviteTabLabel_" + index
                                        anchors.centerIn: parent
                                        text: Lt.text(modelData)
                                        weight: parent.selected ? "medium" : "regular"
                                        pixelSize: parent.selected ? 16 : 14
                                        color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                    }
                                    CustomInkWell {
                                        anchors.fill: parent
                                        onTap: page.ctl.changeTab(index)
                                    }
                                }
                            }
                        }
                    }
                    Loader {
                        objectName: "inviteTabContent"
                        x: 12
                        width: parent.width - 24
                        sourceComponent: !page.ctl ? null : page.ctl.tabIndex === 1 ? recordTab
                                                       : page.ctl.tabIndex === 2 ? rewardTab : infoTab
                    }
                }
            }
        }
    }

    Component {
        id: infoTab
        InviteInformationTab { commission: page.ctl.commission }
    }
    Component {
        id: recordTab
        InviteRecordTab {
            commission: page.ctl.commission
            records: page.ctl.records
            onOpenRewards: page.ctl._goToRewardList(false)
        }
    }
    Component {
        id: rewardTab
        InviteRewardTab {
            commission: page.ctl.commission
            notReceivedCount: page.ctl.notReceivedCount
            rewards: page.ctl.rewards
            claimBusy: page.ctl.claiming
            onOpenRewards: page.ctl._goToRewardList(true)
            onClaim: (index) => page.ctl.claim(index)
        }
    }

    CommonAppBar {
        objectName: "invitePageOldAppBar"
        width: parent.width
        y: 0
        title: Lt.text("home_function_invite")
        backgroundColor: Qt.rgba(AppTheme.colors.bgCommonPrimary.r, AppTheme.colors.bgCommonPrimary.g,
                                 AppTheme.colors.bgCommonPrimary.b, page.ctl ? page.ctl.scrollOpacity : 0)
        backCallback: function() { Router.back() }
        action: Component {
            CustomInkWell {
                objectName: "inviteSettings"
                width: settingsText.implicitWidth + 8
                height: 32
                onTap: page.ctl.toInviteSetting()
                StyledText {
                    id: settingsText
                    anchors.centerIn: parent
                    text: Lt.text("invite_settings")
                    maximumLineCount: 1
                    pixelSize: 14
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
}
