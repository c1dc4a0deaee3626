import QtQuick
import App
import App.features.ai

// The team daily report: the day's summary cards, then the new and expired performance top users
// and the team's users with their level distribution and level changes.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property real margin: ScreenUtil.w(16)

    // The three tabs' labels, scrolled to keep the chosen one in view.
    component TeamDailyTabStrip: Flickable {
        id: strip
        property string prefix
        height: ScreenUtil.w(40)
        contentWidth: stripRow.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        TabStripFollower {
            flickable: strip
            tab: root.ctrl && stripTabs.count > root.ctrl.tabIndex ? stripTabs.itemAt(root.ctrl.tabIndex) : null
            margin: 0
        }
        Row {
            id: stripRow
            objectName: strip.prefix + "Tabs"
            spacing: ScreenUtil.w(20)
            height: ScreenUtil.w(40)
            Repeater {
                id: stripTabs
                model: root.ctrl ? root.ctrl.tabTitles : []
                delegate: Item {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: strip.prefix + "Tab" + tab.index
                    width: label.implicitWidth
                    height: parent.height
                    AiLabelText {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.modelData
                        size: 15
                        bold: root.ctrl.tabIndex === tab.index
                        look: root.ctrl.tabIndex === tab.index ? "primary" : "secondary"
                    }
                    TabSizeIndicator {
                        objectName: "teamDailyTabIndicator_" + tab.index
                        visible: root.ctrl.tabIndex === tab.index
                        anchors.fill: parent
                        indicatorWidth: ScreenUtil.w(16)
                        borderSide: ({color: AppTheme.colors.textPrimary, width: 3})
                    }
                    TapHandler { onTapped: root.ctrl.tabIndex = tab.index }
                }
            }
        }
    }

    objectName: "teamDailyPage"
    controllerType: "TeamDailyPageController"
    backgroundColor: AppTheme.colors.bg2
    appBar: Component {
        CommonAppBar {
            title: ""
            action: Component {
                ThemedImage {
                    objectName: "teamDailyShareIcon"
                    width: ScreenUtil.w(22)
                    height: ScreenUtil.w(22)
                    source: "assets/image/svg/icon_mainmenu_share.svg"
                    tint: AppTheme.colors.textPrimary
                    TapHandler { onTapped: if (root.ctrl) root.ctrl.share() }
                }
            }
        }
    }

    Binding { target: root.ctrl; property: "dark"; value: AppTheme.isDarkMode; when: root.ctrl !== null }

    LoadStateLayout {
        anchors.top: parent.top
        anchors.bottom: shareBar.top
        width: parent.width
        state: root.ctrl ? root.ctrl.loadState : 0
        content: Component {
            Item {
            Flickable {
                id: flick
                objectName: "teamDailyScroll"
                anchors.fill: parent
                // The header can always scroll away under the pinned bar, however short the tab.
                contentHeight: Math.max(body.height + ScreenUtil.w(24), tabStrip.y + height)
                clip: true
                // Each tab keeps its own place under the pinned bar while another is shown; the
                // header scrolls once for all of them. The shown page follows the controller only
                // after the leaving tab's place is kept.
                property var tabY: [0, 0, 0]
                property int shownTab: 0
                Component.onCompleted: flick.shownTab = root.ctrl ? root.ctrl.tabIndex : 0
                Connections {
                    target: root.ctrl
                    function onTabChanged() {
                        const next = root.ctrl.tabIndex
                        if (next === flick.shownTab)
                            return
                        const pin = tabStrip.y
                        // (a pixel short of the pin still counts: positions come back rounded)
                        const collapsed = flick.contentY >= pin - 1
                        const kept = flick.tabY.slice()
                        kept[flick.shownTab] = Math.max(0, flick.contentY - pin)
                        flick.tabY = kept
                        flick.shownTab = next
                        if (collapsed) {
                            flick.pendingY = pin + flick.tabY[next]
                            Qt.callLater(flick.applyPending)
                        }
                    }
                }
                // The place to return to, applied as the shown tab's content is laid out.
                property real pendingY: -1
                function applyPending() {
                    if (flick.pendingY < 0)
                        return
                    const most = Math.max(0, flick.contentHeight - flick.height)
                    flick.contentY = Math.min(flick.pendingY, most)
                    if (flick.pendingY <= most)
                        flick.pendingY = -1
                }
                onContentHeightChanged: flick.applyPending()
                onMovementStarted: flick.pendingY = -1
                // The header's decoration, in the top right corner behind the title and the cards.
                Image {
                    objectName: "teamDailyHeaderDecoration"
                    x: flick.width - width
                    y: 0
                    width: ScreenUtil.w(120)
                    height: ScreenUtil.w(120)
                    sourceSize: Qt.size(width * 3, height * 3)
                    source: "qrc:/assets/image/svg/icon_ai_team_daily_header.svg"
                }
                Column {
                    id: body
                    x: root.margin
                    width: flick.width - 2 * root.margin
                    spacing: ScreenUtil.w(12)

                    AiLabelText { text: Lt.text("team_daily_report"); size: 20; bold: true }
                    AiLabelText { objectName: "teamDailyDate"; text: root.ctrl.dateText; size: 28; bold: true; look: "accent" }
                    AiLabelText { text: Lt.text("team_daily_updated_daily_02_00"); size: 12; look: "secondary" }

                    Row {
                        width: parent.width
                        spacing: ScreenUtil.w(10)
                        Repeater {
                            model: [
                                { "key": "teamDailyProfitCard", "title": Lt.text("team_daily_team_profit"), "amount": root.ctrl.summary.profit,
                                  "unit": "USDQ", "change": root.ctrl.summary.profitChange, "fall": root.ctrl.summary.profitFall },
                                { "key": "teamDailyPerformanceCard", "title": Lt.text("team_daily_team_performance"), "amount": root.ctrl.summary.performance,
                                  "unit": "USDT", "change": root.ctrl.summary.performanceChange, "fall": root.ctrl.summary.performanceFall }
                            ]
                            delegate: Rectangle {
                                id: card
                                required property var modelData
                                required property int index
                                objectName: card.modelData.key
                                width: (body.width - ScreenUtil.w(10)) / 2
                                height: ScreenUtil.w(96)
                                radius: ScreenUtil.w(8)
                                color: AppTheme.colors.bgCommonPrimary
                                Column {
                                    x: ScreenUtil.w(12)
                                    y: ScreenUtil.w(12)
                                    width: card.width - ScreenUtil.w(24)
                                    spacing: ScreenUtil.w(6)
                                    AiLabelText { text: card.modelData.title; size: 12; look: "secondary" }
                                    Row {
                                        spacing: ScreenUtil.w(4)
                                        AiLabelText { objectName: card.modelData.key + "Amount"; text: card.modelData.amount; size: 18; bold: true; look: "accent" }
                                        AiLabelText { anchors.bottom: parent.bottom; text: card.modelData.unit; size: 11; look: "secondary" }
                                    }
                                    Row {
                                        spacing: ScreenUtil.w(2)
                                        AiLabelText { objectName: card.modelData.key + "Change"; text: card.modelData.change; size: 12; look: card.modelData.fall ? "fall" : "rise" }
                                        ExImage {
                                            objectName: card.modelData.key + "Arrow"
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: card.modelData.fall ? "arrow_up_small_down" : "arrow_up_small_up"
                                            args: ({ color: card.modelData.fall ? AppTheme.colors.negative : AppTheme.colors.positive })
                                        }
                                    }
                                }
                                ExImage {
                                    visible: card.index === 1
                                    anchors.right: parent.right
                                    anchors.top: parent.top
                                    anchors.margins: ScreenUtil.w(8)
                                    name: "icon_bing"
                                }
                                TapHandler { enabled: card.index === 1; onTapped: root.ctrl.openDistribution() }
                            }
                        }
                    }

                    TeamDailyTabStrip { id: tabStrip; width: parent.width; prefix: "teamDaily" }

                    // Tabs 1 and 2: top users, ending with the All Orders link.
                    Repeater {
                        model: [root.ctrl.newTopUsers, root.ctrl.expireTopUsers]
                        delegate: Column {
                            id: topTab
                            required property var modelData
                            required property int index
                            objectName: "teamDailyTopUsers" + topTab.index
                            visible: flick.shownTab === topTab.index
                            width: body.width
                            spacing: ScreenUtil.w(8)
                            EmptyDataWidget { visible: topTab.modelData.length === 0; width: parent.width }
                            Repeater {
                                model: topTab.modelData
                                delegate: Item {
                                    id: top
                                    required property var modelData
                                    width: body.width
                                    height: top.modelData.link ? ScreenUtil.w(36) : ScreenUtil.w(64)
                                    AiLabelText {
                                        objectName: "teamDailyAllOrders" + topTab.index
                                        visible: top.modelData.link
                                        anchors.centerIn: parent
                                        text: Lt.text("team_daily_all_orders")
                                        font.underline: true
                                        look: "accent"
                                        TapHandler { onTapped: root.ctrl.openAllOrders(topTab.index === 0) }
                                    }
                                    Item {
                                        id: rank
                                        visible: !top.modelData.link
                                        width: ScreenUtil.w(32)
                                        height: parent.height
                                        ExImage { visible: top.modelData.trophy !== ""; anchors.centerIn: parent; name: top.modelData.trophy || "" }
                                        Rectangle {
                                            objectName: "teamDailyRankBox"
                                            visible: top.modelData.trophy === ""
                                            anchors.centerIn: parent
                                            width: ScreenUtil.w(20)
                                            height: ScreenUtil.w(20)
                                            radius: ScreenUtil.w(4)
                                            color: Qt.rgba(0, 0.678, 0.796, 0.1)
                                            AiLabelText { anchors.centerIn: parent; text: "" + top.modelData.rank; size: 12; look: "accent"; bold: true }
                                        }
                                    }
                                    Rectangle {
                                        visible: !top.modelData.link
                                        x: rank.width + ScreenUtil.w(6)
                                        width: parent.width - x
                                        height: parent.height
                                        radius: ScreenUtil.w(8)
                                        color: AppTheme.colors.bgCommonPrimary
                                        Column {
                                            x: ScreenUtil.w(12)
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: parent.width - ScreenUtil.w(24)
                                            spacing: ScreenUtil.w(4)
                                            Row {
                                                spacing: ScreenUtil.w(6)
                                                AiLabelText { text: top.modelData.name || ""; size: 14; bold: true }
                                                Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(36); height: ScreenUtil.w(12); source: top.modelData.badge ? "qrc:/" + top.modelData.badge : "" }
                                            }
                                            Item {
                                                width: parent.width
                                                height: uid.height
                                                Row {
                                                    id: uid
                                                    objectName: "teamDailyTopUid"
                                                    spacing: ScreenUtil.w(4)
                                                    AiLabelText { text: "UID " + (top.modelData.uid || ""); size: 12; look: "secondary" }
                                                    ExImage { anchors.verticalCenter: parent.verticalCenter; name: "icon_ai_copy_12" }
                                                    TapHandler { onTapped: root.ctrl.copy(top.modelData.uid) }
                                                }
                                                AiLabelText { anchors.right: parent.right; text: (top.modelData.performance || "") + " USDT"; size: 12; look: "accent" }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // Tab 3: users, level distribution, level changes.
                    Column {
                        objectName: "teamDailyUsersTab"
                        visible: flick.shownTab === 2
                        width: body.width
                        spacing: ScreenUtil.w(12)
                        Rectangle {
                            width: parent.width
                            height: overview.height + ScreenUtil.w(24)
                            radius: ScreenUtil.w(8)
                            color: AppTheme.colors.bgCommonPrimary
                            Column {
                                id: overview
                                x: ScreenUtil.w(12)
                                y: ScreenUtil.w(12)
                                width: parent.width - ScreenUtil.w(24)
                                spacing: ScreenUtil.w(10)
                                AiLabelText { text: Lt.text("team_daily_user_overview"); bold: true }
                                Repeater {
                                    model: [
                                        { "icon": "icon_ai_team_daily_1", "label": Lt.text("team_daily_total_users"), "value": root.ctrl.summary.totalNum },
                                        { "icon": "icon_ai_team_daily_2", "label": Lt.text("team_daily_new_registered_users"), "value": root.ctrl.summary.newRegNum },
                                        { "icon": "icon_ai_team_daily_3", "label": Lt.text("team_daily_new_active_users"), "value": root.ctrl.summary.newActiveNum }
                                    ]
                                    delegate: Item {
                                        id: overviewRow
                                        required property var modelData
                                        width: overview.width
                                        height: ScreenUtil.w(22)
                                        Row {
                                            spacing: ScreenUtil.w(6)
                                            anchors.verticalCenter: parent.verticalCenter
                                            ExImage { name: overviewRow.modelData.icon; anchors.verticalCenter: parent.verticalCenter }
                                            AiLabelText { text: overviewRow.modelData.label; size: 13 }
                                        }
                                        AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: overviewRow.modelData.value; size: 13; bold: true }
                                    }
                                }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: levels.height + ScreenUtil.w(24)
                            radius: ScreenUtil.w(8)
                            color: AppTheme.colors.bgCommonPrimary
                            Column {
                                id: levels
                                x: ScreenUtil.w(12)
                                y: ScreenUtil.w(12)
                                width: parent.width - ScreenUtil.w(24)
                                spacing: ScreenUtil.w(8)
                                AiLabelText { text: Lt.text("team_daily_member_level_distribution"); bold: true }
                                Repeater {
                                    model: root.ctrl.levelRows
                                    delegate: Item {
                                        id: level
                                        required property var modelData
                                        width: levels.width
                                        height: ScreenUtil.w(18)
                                        Image { id: badge; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(36); height: ScreenUtil.w(12); source: "qrc:/" + level.modelData.badge }
                                        ExImage { id: members; objectName: "teamDailyLevelMembers"; x: badge.width + ScreenUtil.w(6); anchors.verticalCenter: parent.verticalCenter; name: "icon_ai_team_daily_4" }
                                        AiLabelText { id: count; x: members.x + members.width + ScreenUtil.w(4); anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(30); text: level.modelData.count; size: 12 }
                                        Rectangle {
                                            id: track
                                            x: count.x + count.width + ScreenUtil.w(4)
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: parent.width - x - ScreenUtil.w(60)
                                            height: ScreenUtil.w(6)
                                            radius: height / 2
                                            color: AppTheme.colors.bg3
                                            Rectangle { width: track.width * level.modelData.fraction; height: parent.height; radius: parent.radius; color: "#00BCD4" }
                                        }
                                        AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: level.modelData.rate; size: 12 }
                                    }
                                }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: changes.height + ScreenUtil.w(24)
                            radius: ScreenUtil.w(8)
                            color: AppTheme.colors.bgCommonPrimary
                            Column {
                                id: changes
                                x: ScreenUtil.w(12)
                                y: ScreenUtil.w(12)
                                width: parent.width - ScreenUtil.w(24)
                                spacing: ScreenUtil.w(10)
                                AiLabelText { text: Lt.text("team_daily_member_level_changes"); bold: true }
                                Row {
                                    spacing: ScreenUtil.w(10)
                                    Repeater {
                                        model: [
                                            { "label": Lt.text("team_daily_upgraded_count"), "value": root.ctrl.summary.teamUpNum, "mark": "icon_ai_team_daily_level_up" },
                                            { "label": Lt.text("team_daily_downgraded_count"), "value": root.ctrl.summary.teamDownNum, "mark": "icon_ai_team_daily_level_down" }
                                        ]
                                        delegate: Rectangle {
                                            id: countCard
                                            required property var modelData
                                            required property int index
                                            width: (changes.width - ScreenUtil.w(10)) / 2
                                            height: ScreenUtil.w(56)
                                            radius: ScreenUtil.w(6)
                                            color: AppTheme.colors.bg3
                                            Row {
                                                anchors.centerIn: parent
                                                spacing: ScreenUtil.w(8)
                                                Item {
                                                    width: levelIcon.width
                                                    height: levelIcon.height
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    ExImage { id: levelIcon; name: "icon_ai_team_daily_vip4" }
                                                    ExImage {
                                                        objectName: "teamDailyLevelMark" + countCard.index
                                                        anchors.right: parent.right
                                                        anchors.bottom: parent.bottom
                                                        name: countCard.modelData.mark
                                                    }
                                                }
                                                Column {
                                                    AiLabelText { text: countCard.modelData.label; size: 12; look: "secondary" }
                                                    AiLabelText { text: countCard.modelData.value; size: 16; bold: true }
                                                }
                                            }
                                        }
                                    }
                                }
                                EmptyDataWidget { objectName: "teamDailyUsersEmpty"; visible: root.ctrl.userRows.length === 0; width: parent.width }
                                Repeater {
                                    model: root.ctrl.userRows
                                    delegate: Item {
                                        id: member
                                        required property var modelData
                                        required property int index
                                        objectName: "teamDailyUser" + member.index
                                        width: changes.width
                                        height: ScreenUtil.w(48)
                                        NetWorkImage {
                                            id: avatar
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: ScreenUtil.w(32)
                                            height: width
                                            radius: width / 2
                                            url: member.modelData.avatar
                                            placeholder: ThemedImage {
                                                width: avatar.width
                                                height: avatar.height
                                                source: ImageLoader.emptyCoin(avatar).source
                                            }
                                        }
                                        Column {
                                            x: avatar.width + ScreenUtil.w(8)
                                            anchors.verticalCenter: parent.verticalCenter
                                            AiLabelText { text: member.modelData.name; size: 13; bold: true }
                                            Row {
                                                objectName: "teamDailyUserUid"
                                                spacing: ScreenUtil.w(4)
                                                AiLabelText { text: member.modelData.uid; size: 11; look: "secondary" }
                                                ExImage { anchors.verticalCenter: parent.verticalCenter; name: "icon_ai_copy_12" }
                                                TapHandler { onTapped: root.ctrl.copy(member.modelData.uid) }
                                            }
                                        }
                                        Row {
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: ScreenUtil.w(4)
                                            AiLabelText { text: member.modelData.from; size: 12; look: member.modelData.up ? "rise" : "fall" }
                                            ExImage {
                                                objectName: "teamDailyUserArrow"
                                                name: "icon_ai_team_daily_right"
                                                anchors.verticalCenter: parent.verticalCenter
                                                args: ({ color: member.modelData.up ? AppTheme.colors.positive : AppTheme.colors.negative })
                                            }
                                            AiLabelText { text: member.modelData.to; size: 12; look: member.modelData.up ? "rise" : "fall" }
                                        }
                                    }
                                }
                                AiLabelText {
                                    objectName: "teamDailyLoadMore"
                                    visible: root.ctrl.userRows.length > 0 && !root.ctrl.isNoMore
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: Lt.text("team_daily_load_more")
                                    look: "accent"
                                    TapHandler { onTapped: root.ctrl.loadMore() }
                                }
                            }
                        }
                    }
                }
            }
            // The tab bar stays at the top once the header has scrolled away.
            StickyTabBarDelegate {
                objectName: "teamDailyPinnedBar"
                width: parent.width
                flickable: flick
                anchorItem: tabStrip
                minExtent: tabStrip.height
                Rectangle {
                    anchors.fill: parent
                    color: root.backgroundColor
                    TeamDailyTabStrip { x: root.margin; width: parent.width - 2 * root.margin; prefix: "teamDailyPinned" }
                }
            }
            }
        }
    }

    // "Share Now" sits under the report once it has content.
    Item {
        id: shareBar
        objectName: "teamDailyShareBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? ScreenUtil.w(68) + ScreenUtil.bottomSafeInset : 0
        visible: root.ctrl ? root.ctrl.loadState === 1 : false
        XTextButton {
            objectName: "teamDailyShareNow"
            x: root.margin
            y: (parent.height - ScreenUtil.bottomSafeInset - height) / 2
            width: parent.width - 2 * root.margin
            height: ScreenUtil.w(44)
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: root.ctrl.share()
            StyledText {
                text: Lt.text("team_daily_share_now")
                weight: "medium"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textOnBtn
            }
        }
    }
}
