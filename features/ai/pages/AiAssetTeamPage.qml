import QtQuick
import App
import App.features.ai

// The team sub-page of the AI tab: the SVIP pool strip, the level card with the progress towards
// the next level, the performance card with its two views, then the member and order lists.
// It shares the tab's controller and loads nothing of its own.
Column {
    id: root

    property var ai: null
    readonly property var header: root.ai ? root.ai.teamHeader : ({})
    readonly property var card: root.ai ? root.ai.teamPerformanceCard : ({})
    readonly property real margin: ScreenUtil.w(16)

    // One block of the performance card: title with an optional action, headline, two columns.
    component Summary: Column {
        id: summary
        property string icon
        property string title
        property string headline
        property string leftLabel
        property string leftValue
        property string rightLabel
        property string rightValue
        property string actionText: ""
        signal action()
        width: parent ? parent.width : 0
        spacing: ScreenUtil.w(6)
        Item {
            width: parent.width
            height: ScreenUtil.w(20)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(6)
                Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(18); height: ScreenUtil.w(18); source: "qrc:/" + summary.icon }
                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: summary.title; size: 13; look: "secondary" }
            }
            AiLabelText {
                objectName: "aiTeamSummaryAction"
                visible: summary.actionText !== ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: summary.actionText + " >"
                size: 12
                look: "accent"
                TapHandler { onTapped: summary.action() }
            }
        }
        AiLabelText { objectName: "aiTeamHeadline"; text: summary.headline; size: 22; bold: true; look: "accent" }
        Item {
            visible: summary.leftLabel !== ""
            width: parent.width
            height: visible ? leftCol.height : 0
            Column {
                id: leftCol
                width: parent.width / 2
                AiLabelText { text: summary.leftLabel; size: 12; look: "secondary" }
                AiLabelText { text: summary.leftValue; size: 14; bold: true }
            }
            Column {
                anchors.right: parent.right
                width: parent.width / 2
                AiLabelText { width: parent.width; horizontalAlignment: Text.AlignRight; text: summary.rightLabel; size: 12; look: "secondary" }
                AiLabelText { width: parent.width; horizontalAlignment: Text.AlignRight; text: summary.rightValue; size: 14; bold: true }
            }
        }
    }


    objectName: "aiAssetTeamPage"
    spacing: ScreenUtil.w(12)
    topPadding: ScreenUtil.w(10)

    Column {
        x: root.margin
        width: root.width - 2 * root.margin

        Rectangle {
            objectName: "aiTeamSvipStrip"
            visible: !!root.header.showSvipStrip
            width: parent.width
            height: visible ? ScreenUtil.w(40) : 0
            radius: ScreenUtil.w(10)
            color: AppTheme.colors.brandBg
            Row {
                x: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(6)
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(20)
                    height: ScreenUtil.w(20)
                    source: root.header.level !== undefined ? "qrc:/assets/images/my_team/vip" + root.header.level + ".png" : ""
                }
                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_svip_reward_pool_summary_title"); size: 12; bold: true }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(8)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(2)
                AiLabelText { objectName: "aiTeamSvipAmount"; anchors.verticalCenter: parent.verticalCenter; text: (root.header.svipAmount || "") + " USDQ"; size: 12; bold: true; look: "accent" }
                ExImage { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); name: "arrow_right_small" }
            }
            TapHandler { onTapped: root.ai.openSvipRewardPool() }
        }

        Rectangle {
            id: levelCard
            objectName: "aiTeamLevelCard"
            width: parent.width
            height: levelBody.height + ScreenUtil.w(28)
            radius: ScreenUtil.w(10)
            color: AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: AppTheme.colors.borderDefault
            TapHandler { onTapped: if (root.ai) root.ai.openTeamLevelCard() }
            Column {
                id: levelBody
                x: ScreenUtil.w(12)
                y: ScreenUtil.w(14)
                width: parent.width - ScreenUtil.w(24)
                spacing: ScreenUtil.w(10)
                Item {
                    width: parent.width
                    height: ScreenUtil.w(32)
                    Image {
                        id: logo
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(32)
                        height: ScreenUtil.w(32)
                        source: "qrc:/assets/images/my_team/vip" + (root.header.level || 0) + ".png"
                    }
                    AiLabelText {
                        objectName: "aiTeamGreeting"
                        anchors.left: logo.right
                        anchors.leftMargin: ScreenUtil.w(8)
                        anchors.right: details.left
                        anchors.rightMargin: ScreenUtil.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        text: Lt.message("dear_vip_user", [root.header.greetingName !== undefined ? root.header.greetingName : "VIP0"])
                        size: 15
                        bold: true
                    }
                    // The pill is part of the card's tap target.
                    Rectangle {
                        id: details
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: detailsText.implicitWidth + ScreenUtil.w(20)
                        height: ScreenUtil.w(24)
                        radius: height / 2
                        color: AppTheme.colors.paletteTealA10
                        // The outline: the pill inset by half the stroke, stroked with the bar's gradient.
                        Canvas {
                            objectName: "aiTeamDetailsOutline"
                            anchors.fill: parent
                            readonly property real stroke: 1
                            onWidthChanged: requestPaint()
                            onHeightChanged: requestPaint()
                            onPaint: {
                                const ctx = getContext("2d")
                                ctx.reset()
                                if (width <= 0 || height <= 0)
                                    return
                                const g = ctx.createLinearGradient(0, 0, width, 0)
                                g.addColorStop(0, "#CDFF8C")
                                g.addColorStop(0.5, "#4BEEE8")
                                g.addColorStop(1, "#00D9FF")
                                const r = (height - stroke) / 2
                                ctx.strokeStyle = g
                                ctx.lineWidth = stroke
                                ctx.beginPath()
                                ctx.roundedRect(stroke / 2, stroke / 2, width - stroke, height - stroke, r, r)
                                ctx.stroke()
                            }
                        }
                        AiLabelText { id: detailsText; anchors.centerIn: parent; text: Lt.text("detail") + " >"; size: 12; look: "accent" }
                    }
                }
                Item {
                    width: parent.width
                    height: Math.max(resultsLabel.implicitHeight, figures.implicitHeight)
                    AiLabelText { id: resultsLabel; text: Lt.text("my_team_team_9") + " (USDQ)"; size: 12; look: "secondary" }
                    Row {
                        id: figures
                        anchors.right: parent.right
                        AiLabelText { objectName: "aiTeamProgressCurrent"; text: root.header.current || "0"; size: 12; bold: true; look: "accent" }
                        AiLabelText { objectName: "aiTeamProgressTarget"; text: " /" + (root.header.target || "0"); size: 12; color: AppTheme.colors.textTertiary }
                    }
                }
                GradientProgressBar {
                    objectName: "aiTeamProgress"
                    width: parent.width
                    value: root.header.progress || 0
                }
            }
        }
    }

    Rectangle {
        id: performance
        objectName: "aiTeamPerformanceCard"
        x: root.margin
        width: root.width - 2 * root.margin
        height: perfBody.height + ScreenUtil.w(28)
        radius: ScreenUtil.w(10)
        color: AppTheme.colors.bgCommonPrimary
        border.width: 1
        border.color: AppTheme.colors.borderDefault
        readonly property int view: root.ai ? root.ai.teamCardIndex : 0

        Column {
            id: perfBody
            x: ScreenUtil.w(12)
            y: ScreenUtil.w(14)
            width: parent.width - ScreenUtil.w(24)
            spacing: ScreenUtil.w(14)

            Rectangle {
                objectName: "aiTeamCardSwitch"
                width: parent.width
                height: ScreenUtil.w(34)
                radius: height / 2
                color: AppTheme.colors.bg3
                Row {
                    anchors.fill: parent
                    anchors.margins: ScreenUtil.w(3)
                    Repeater {
                        model: [Lt.text("my_team_team_9"), Lt.text("finance_bill_type_rank")]
                        delegate: Rectangle {
                            required property string modelData
                            required property int index
                            objectName: "aiTeamCardSwitch" + index
                            width: parent.width / 2
                            height: parent.height
                            radius: height / 2
                            color: performance.view === index ? AppTheme.colors.bgCommonPrimary : "transparent"
                            AiLabelText {
                                anchors.centerIn: parent
                                text: parent.modelData
                                size: 13
                                bold: performance.view === parent.index
                                look: performance.view === parent.index ? "primary" : "secondary"
                            }
                            TapHandler { onTapped: root.ai.teamCardIndex = parent.index }
                        }
                    }
                }
            }

            // View 0: the team's results.
            Column {
                objectName: "aiTeamResultsView"
                visible: performance.view === 0
                width: parent.width
                spacing: ScreenUtil.w(14)
                Summary {
                    icon: "assets/image/svg/icon_ai_team.svg"
                    title: Lt.text("team_v1_text1") + " (USDQ)"
                    headline: root.card.totalPerformance || ""
                    leftLabel: Lt.text("ai_demand_investment"); leftValue: root.card.demandFund || ""
                    rightLabel: Lt.text("ai_fixed_investment"); rightValue: root.card.fixFund || ""
                }
                Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                Summary {
                    icon: "assets/image/svg/icon_ai_fund.svg"
                    title: Lt.text("ai_yesterday_new_performance")
                    headline: root.card.yesterdayNew || ""
                    leftLabel: Lt.text("ai_yesterday_new_demand"); leftValue: root.card.yesDemandFund || ""
                    rightLabel: Lt.text("ai_yesterday_new_fixed"); rightValue: root.card.yesFixFund || ""
                }
            }

            // View 1: the team's income.
            Column {
                objectName: "aiTeamIncomeView"
                visible: performance.view === 1
                width: parent.width
                spacing: ScreenUtil.w(14)
                Summary {
                    icon: "assets/image/svg/icon_ai_total_income.svg"
                    title: Lt.text("ai_total_team_profit")
                    headline: root.card.incomeTotal || ""
                }
                Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                Summary {
                    objectName: "aiTeamYesterdayIncome"
                    icon: "assets/image/svg/icon_ai_yes_income.svg"
                    title: Lt.text("my_team_yesterday_income")
                    actionText: Lt.text("team_daily_report")
                    onAction: root.ai.openTeamDailyReport()
                    headline: root.card.incomeYesterday || ""
                    leftLabel: Lt.text("ai_7d_income"); leftValue: root.card.income7d || ""
                    rightLabel: Lt.text("ai_p2_text10"); rightValue: root.card.income30d || ""
                }
            }
        }
    }

    AiTeamLists {
        width: root.width
        ai: root.ai
    }

    Item { width: 1; height: ScreenUtil.w(16) }
}
