import QtQuick
import App

// "/myTeam/main/userDetail": the member card, then "Contribution", "VeVoz Performance" (team results
// with the member's orders and search, or personal performance with the DA30-360 and AI Daily
// lists) and "Level Statistics".
BasePage {
    id: page
    property string routeName
    objectName: "myTeamUserDetail"
    controllerType: "MyTeamUserDetailController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController
    readonly property var m: ctl ? ctl.member : ({})
    readonly property var f: ctl ? ctl.figures : ({})

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamUserDetailAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_team_user")
            backCallback: function() { Router.back() }
        }
    }

    component Pair: Item {
        property string leftText
        property string rightText
        property string leftLabel
        property string rightLabel
        width: parent ? parent.width : ScreenUtil.w(300)
        height: Math.max(lc.height, rc.height)
        Column {
            id: lc
            width: parent.width / 2 - ScreenUtil.w(6)
            spacing: ScreenUtil.w(2)
            StyledText { width: parent.width; wrapMode: Text.Wrap; text: parent.parent.leftLabel; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            StyledText { width: parent.width; elide: Text.ElideRight; text: parent.parent.leftText; weight: "medium"; pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textPrimary }
        }
        Column {
            id: rc
            anchors.right: parent.right
            width: parent.width / 2 - ScreenUtil.w(6)
            spacing: ScreenUtil.w(2)
            StyledText { width: parent.width; horizontalAlignment: Text.AlignRight; wrapMode: Text.Wrap; text: parent.parent.rightLabel; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            StyledText { width: parent.width; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight; text: parent.parent.rightText; weight: "medium"; pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textPrimary }
        }
    }
    // "Day-over-day" and the change after it, smaller and in the accent colour.
    component CompareLine: Row {
        property string text
        spacing: ScreenUtil.w(4)
        StyledText { text: Lt.text("ai_team_vs_previous_day"); pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
        StyledText { objectName: parent.objectName + "Value"; anchors.baseline: parent.children[0].baseline; text: parent.text; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.brand }
    }
    // A contribution line: the label across the row, then the value in USDQ; the comparison under it at the right.
    component YesterdayItem: Column {
        property string label
        property string value
        property string comparison
        width: parent ? parent.width : ScreenUtil.w(300)
        spacing: ScreenUtil.w(2)
        Item {
            width: parent.width
            height: Math.max(itemLabel.height, itemValue.height)
            StyledText { id: itemLabel; width: parent.width - itemValue.width - ScreenUtil.w(8); elide: Text.ElideRight; text: parent.parent.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            StyledText { id: itemValue; anchors.right: parent.right; text: parent.parent.value + " USDQ"; weight: "medium"; pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textPrimary }
        }
        CompareLine { objectName: parent.objectName + "Compare"; anchors.right: parent.right; text: parent.comparison }
    }
    component Card: Rectangle {
        default property alias content: inner.data
        width: parent ? parent.width : ScreenUtil.w(300)
        height: inner.height + ScreenUtil.h(24)
        radius: ScreenUtil.r(10)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerColor
        Column { id: inner; x: ScreenUtil.w(12); y: ScreenUtil.h(12); width: parent.width - ScreenUtil.w(24); spacing: ScreenUtil.w(10) }
    }

    Flickable {
        id: scroll
        objectName: "myTeamUserDetailScroll"
        anchors.fill: parent
        contentHeight: body.height + ScreenUtil.h(40)
        clip: true
        onAtYEndChanged: if (atYEnd && page.ctl && page.ctl.tab === 1 && page.ctl.isTeamResults && page.ctl.hasMore) page.ctl.loadMore()
        Column {
            id: body
            x: ScreenUtil.w(15)
            y: ScreenUtil.h(12)
            width: page.width - ScreenUtil.w(30)
            spacing: ScreenUtil.w(12)

            Item {
                objectName: "myTeamMemberCard"
                width: parent.width
                height: ScreenUtil.h(80)
                Image {
                    objectName: "myTeamMemberCardBg"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    source: "qrc:/assets/image/light/icon_team_user_info_bg.png"
                }
                Column {
                    x: ScreenUtil.w(14)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(6)
                    Row {
                        spacing: ScreenUtil.w(6)
                        StyledText { objectName: "myTeamDetailName"; text: page.m.name || ""; weight: "bold"; pixelSize: ScreenUtil.sp(16); color: "#FFFFFFFF" }
                        Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(36); height: ScreenUtil.w(12); source: page.m.badge ? "qrc:/" + page.m.badge : "" }
                        Image {
                            objectName: "myTeamDetailEdit"
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(18)
                            height: ScreenUtil.w(18)
                            fillMode: Image.Pad
                            source: "qrc:/assets/images/my_team/my_team_edit_img.svg"
                            TapHandler { onTapped: page.ctl.editRemark() }
                        }
                    }
                    Row {
                        spacing: ScreenUtil.w(4)
                        Repeater {
                            model: page.m.tags || []
                            delegate: Rectangle {
                                width: tt.implicitWidth + ScreenUtil.w(8)
                                height: tt.implicitHeight + ScreenUtil.h(4)
                                radius: ScreenUtil.r(2)
                                color: modelData.background
                                StyledText { id: tt; objectName: "myTeamDetailTag_" + index; anchors.centerIn: parent; text: modelData.text; pixelSize: ScreenUtil.sp(10); color: modelData.color }
                            }
                        }
                        StyledText { objectName: "myTeamDetailUid"; text: "UID:" + (page.m.uid || ""); pixelSize: ScreenUtil.sp(12); color: "#FFFFFFFF" }
                        ThemedImage {
                            objectName: "myTeamDetailCopy"
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(12)
                            height: ScreenUtil.w(12)
                            source: "assets/image/svg/icon_ai_copy.svg"
                            // White, like the UID, on the dark card picture.
                            tint: AppTheme.colors.white
                            TapHandler { onTapped: page.ctl.copyUid(page.m.uid || "") }
                        }
                    }
                }
            }

            Row {
                spacing: ScreenUtil.w(20)
                Repeater {
                    model: [Lt.text("my_team_contribution_profit"), Lt.text("my_team_ai_performance"), Lt.text("my_team_level_2")]
                    delegate: Column {
                        objectName: "myTeamDetailTab" + index
                        height: ScreenUtil.h(36)
                        spacing: ScreenUtil.h(4)
                        readonly property bool on: page.ctl && page.ctl.tab === index
                        StyledText { text: modelData; weight: parent.on ? "bold" : "medium"; pixelSize: ScreenUtil.sp(14); color: parent.on ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary }
                        // The rounded form of the fixed-width underline; kept in the layout so the labels stay on one line.
                        TabSizeIndicator {
                            objectName: "myTeamDetailTabIndicator" + index
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(16); height: ScreenUtil.h(6)
                            indicatorWidth: ScreenUtil.w(16); borderSide: ({color: AppTheme.colors.textPrimary, width: 3}); rounded: true
                            opacity: parent.on ? 1 : 0
                        }
                        TapHandler { onTapped: page.ctl.tab = index }
                    }
                }
            }

            // Contribution
            Column {
                visible: page.ctl && page.ctl.tab === 0
                width: parent.width
                spacing: ScreenUtil.w(8)
                Card {
                    objectName: "myTeamContributionCard"
                    StyledText { text: Lt.text("my_team_contribution"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                    Row {
                        spacing: ScreenUtil.w(6)
                        StyledText { objectName: "myTeamContributionTotal"; text: page.f.contribution || "0.00"; weight: "bold"; pixelSize: ScreenUtil.sp(20); color: AppTheme.colors.brand }
                        StyledText { anchors.baseline: parent.children[0].baseline; text: page.f.contributionFiat || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    }
                    CompareLine { text: page.f.beforeYesterday || "" }
                    Pair { leftLabel: Lt.text("team_v1_text20"); leftText: page.f.person || "0.00"; rightLabel: Lt.text("team_v1_text21"); rightText: page.f.team || "0.00" }
                    StyledText { text: Lt.text("team_v1_text18"); weight: "medium"; pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textPrimary }
                    YesterdayItem { objectName: "myTeamDiffItem"; label: page.f.diffLabel || ""; value: page.f.diffValue || "0.00"; comparison: page.f.diffCompare || "" }
                    YesterdayItem { objectName: "myTeamTypeItem"; label: page.f.typeLabel || ""; value: page.f.typeValue || "0.00"; comparison: page.f.typeCompare || "" }
                    Item {
                        width: parent.width
                        // The label's height too: with no levels the row would be 0 high, and a column
                        // leaves a 0-high item unplaced, over its first line.
                        height: Math.max(levelLabel.height, lv.height)
                        StyledText { id: levelLabel; text: Lt.text("my_team_level_8"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                        Row {
                            id: lv
                            anchors.right: parent.right
                            spacing: ScreenUtil.w(4)
                            StyledText { text: page.f.levels || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                            Image { visible: (page.f.levelArrow || "") !== ""; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(10); height: ScreenUtil.w(10); source: page.f.levelArrow ? "qrc:/" + page.f.levelArrow : "" }
                        }
                    }
                }
                StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("team_v1_text19"); pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textTertiary }
            }

            // VeVoz Performance: one card as wide as the screen, its head scrolling away with the orders.
            Rectangle {
                objectName: "myTeamPerformanceCard"
                visible: page.ctl && page.ctl.tab === 1
                x: -body.x
                width: page.width
                height: performance.height + ScreenUtil.h(24)
                radius: ScreenUtil.r(10)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerColor
                Column {
                    id: performance
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.h(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.h(10)
                    Row {
                        spacing: ScreenUtil.w(20)
                        Repeater {
                            model: [Lt.text("my_team_team_9"), Lt.text("my_team_personal_performance")]
                            delegate: Column {
                                objectName: "myTeamPerformanceTab" + index
                                readonly property bool on: page.ctl && page.ctl.isTeamResults === (index === 0)
                                height: ScreenUtil.h(40)
                                spacing: ScreenUtil.h(4)
                                StyledText {
                                    text: modelData
                                    weight: parent.on ? "bold" : "medium"
                                    pixelSize: ScreenUtil.sp(14)
                                    color: parent.on ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                }
                                TabSizeIndicator {
                                    objectName: "myTeamPerformanceTabIndicator" + index
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: ScreenUtil.w(16); height: ScreenUtil.h(6)
                                    indicatorWidth: ScreenUtil.w(16); borderSide: ({color: AppTheme.colors.textPrimary, width: 3}); rounded: true
                                    opacity: parent.on ? 1 : 0
                                }
                                TapHandler { onTapped: page.ctl.isTeamResults = index === 0 }
                            }
                        }
                    }
                    Column {
                        visible: page.ctl && page.ctl.isTeamResults
                        objectName: "myTeamTeamResultsCard"
                        width: parent.width
                        spacing: ScreenUtil.h(10)
                        StyledText { text: (page.f.teamTotal || "0.00") + "USDT"; weight: "bold"; pixelSize: ScreenUtil.sp(20); color: AppTheme.colors.brand }
                        StyledText { text: page.f.teamTotalFiat || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                        StyledText { text: Lt.text("compared_to_yesterday") + " " + (page.f.teamCompared || "0.00"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                        Pair { leftLabel: Lt.text("team_v1_text24"); leftText: page.f.teamDemand || "0.00"; rightLabel: Lt.text("team_v1_text25"); rightText: page.f.teamFix || "0.00" }
                        Pair {
                            objectName: "myTeamYesterdayPair"
                            leftLabel: Lt.text("team_v1_text23"); leftText: page.f.yesterdayFix || "0.00"
                            rightLabel: Lt.text("team_v1_text22"); rightText: page.f.yesterdayDemand || "0.00"
                        }
                        Pair {
                            objectName: "myTeamYesterdayContribution"
                            leftLabel: Lt.text("team_v1_text29"); leftText: page.f.yesterdayProfit || "0.00"
                            rightLabel: ""; rightText: ""
                        }
                    }
                    Column {
                        visible: page.ctl && !page.ctl.isTeamResults
                        objectName: "myTeamPersonalCard"
                        width: parent.width
                        spacing: ScreenUtil.h(10)
                        StyledText { text: (page.f.personalTotal || "0.00") + "USDT"; weight: "bold"; pixelSize: ScreenUtil.sp(20); color: AppTheme.colors.brand }
                        Pair { leftLabel: Lt.text("team_v1_text26"); leftText: page.f.personalDemand || "0.00"; rightLabel: Lt.text("team_v1_text27"); rightText: page.f.personalFix || "0.00" }
                    }
                    Rectangle { objectName: "myTeamPerformanceDivider"; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                    Item {
                        visible: page.ctl && page.ctl.isTeamResults
                        width: parent.width
                        height: ScreenUtil.h(12) + ScreenUtil.h(40)
                        SearchBox {
                            id: search
                            objectName: "myTeamDetailSearch"
                            y: ScreenUtil.h(12) + ScreenUtil.h(4)
                            width: parent.width
                            height: ScreenUtil.h(32)
                            hintText: Lt.text("my_team_search_hint")
                            maxLength: 20
                            onChanged: (text) => page.ctl.onSearchChanged(text)
                        }
                    }
                    TeamOrderPage {
                        visible: page.ctl && page.ctl.isTeamResults
                        width: parent.width
                        ctl: page.ctl
                    }
                    Item {
                        visible: page.ctl && !page.ctl.isTeamResults
                        width: parent.width
                        height: ScreenUtil.h(32)
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            Repeater {
                                model: page.ctl ? [page.ctl.regularTitle, page.ctl.currentTitle] : []
                                // The chosen list's title in a pill; no underline.
                                delegate: Item {
                                    readonly property bool on: page.ctl.performanceTabIndex === index
                                    width: aiTabText.implicitWidth + ScreenUtil.w(24)
                                    height: ScreenUtil.h(32)
                                    Rectangle {
                                        objectName: "myTeamAiTabPill" + index
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width
                                        height: ScreenUtil.h(28)
                                        radius: ScreenUtil.r(30)
                                        color: parent.on ? AppTheme.colors.cardBg1 : "transparent"
                                    }
                                    StyledText {
                                        id: aiTabText
                                        objectName: "myTeamAiTab" + index
                                        anchors.centerIn: parent
                                        text: modelData
                                        pixelSize: ScreenUtil.sp(14)
                                        color: parent.on ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                    }
                                    TapHandler { onTapped: page.ctl.performanceTabIndex = index }
                                }
                            }
                        }
                        ExImage {
                            objectName: "myTeamAiFilter"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: "ai_zichan_shaixuan"
                            TapHandler { onTapped: page.ctl.openFilter() }
                        }
                    }
                    Repeater {
                        model: page.ctl && !page.ctl.isTeamResults ? (page.ctl.performanceTabIndex === 0 ? page.ctl.regularRows : page.ctl.currentRows) : []
                        delegate: Item {
                            width: performance.width
                            height: ScreenUtil.h(48)
                            Column {
                                StyledText { text: modelData.amount; weight: "medium"; pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textPrimary }
                                StyledText { text: modelData.product || modelData.fiat || ""; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                            }
                            Column {
                                anchors.right: parent.right
                                StyledText { anchors.right: parent.right; text: modelData.remaining || modelData.holding || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                StyledText { anchors.right: parent.right; text: modelData.date; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                            }
                        }
                    }
                    // A list without orders (a coin chosen that the member does not hold, say) shows the empty picture.
                    Item {
                        objectName: "myTeamPerformanceEmpty"
                        visible: page.ctl && !page.ctl.isTeamResults
                                 && (page.ctl.performanceTabIndex === 0 ? page.ctl.regularRows : page.ctl.currentRows).length === 0
                        width: performance.width
                        height: ScreenUtil.w(74) + 48
                        Image {
                            anchors.centerIn: parent
                            width: ScreenUtil.w(80)
                            height: ScreenUtil.w(74)
                            sourceSize: Qt.size(width * 3, height * 3)
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/assets/images/my_team/my_team_no_data.svg"
                        }
                    }
                }
            }

            // Level Statistics
            Card {
                visible: page.ctl && page.ctl.tab === 2
                objectName: "myTeamLevelCard"
                StyledText { text: Lt.text("my_team_level_3"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                Item {
                    width: parent.width
                    height: ScreenUtil.h(20)
                    StyledText { text: Lt.text("my_team_system_level"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    Image { anchors.right: parent.right; width: ScreenUtil.w(36); height: ScreenUtil.w(12); source: page.f.systemLevel ? "qrc:/" + page.f.systemLevel : "" }
                }
                Item {
                    visible: (page.f.nodeLevel || "") !== ""
                    width: parent.width
                    height: ScreenUtil.h(20)
                    StyledText { text: Lt.text("my_team_node_level"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    Image { anchors.right: parent.right; width: ScreenUtil.w(36); height: ScreenUtil.w(12); source: page.f.nodeLevel ? "qrc:/" + page.f.nodeLevel : "" }
                }
                Item {
                    objectName: "myTeamDetailType23Level"
                    visible: (page.f.type23Level || "") !== ""
                    width: parent.width
                    height: ScreenUtil.h(20)
                    StyledText { text: Lt.text("my_team_node_level"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    Image { anchors.right: parent.right; width: ScreenUtil.w(36); height: ScreenUtil.w(12); source: page.f.type23Level ? "qrc:/" + page.f.type23Level : "" }
                }
            }
        }
    }
}
