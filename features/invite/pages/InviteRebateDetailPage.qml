import QtQuick
import App

// "/home/inviteRebateDetailPage": the rebate tier card with the L1/L2 rates, code and link, the
// invite button, the overview box (data overview and upgrade progress with the VIP table), the
// invitation and rebate records with their filters and page numbers, and the rules. Works signed
// out: figures show "--" and the empty states offer the sign-in.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "inviteRebateDetailPage"
    controllerType: "InviteRebateDetailController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController
    readonly property var card: page.ctl ? page.ctl.card : ({})
    readonly property bool signedIn: page.ctl !== null && page.ctl.isLogin
    // The tier texts of the level card and the upgrade strip.
    readonly property var accentGradient: ["#FF00BDDE", "#FF00C9A7"]

    component TabBar: Row {
        id: bar
        property var labels: []
        property int selectedIndex: 0
        property string prefix
        signal tapped(int index)
        Repeater {
            model: bar.labels
            delegate: CustomInkWell {
                required property string modelData
                required property int index
                objectName: bar.prefix + index
                width: bar.width / bar.labels.length
                height: tabLabel.implicitHeight + ScreenUtil.h(12)
                onTap: bar.tapped(index)
                StyledText {
                    id: tabLabel
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData
                    weight: "semiBold"
                    pixelSize: ScreenUtil.sp(14)
                    color: index === bar.selectedIndex ? AppTheme.colors.textPrimary : "#FF808080"
                }
                Rectangle {
                    visible: index === bar.selectedIndex
                    width: ScreenUtil.w(16); height: ScreenUtil.h(2)
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: tabLabel.bottom; anchors.topMargin: ScreenUtil.h(4)
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
    // The thin line between two cells of the scrolled record columns.
    component CellLine: Rectangle {
        objectName: "rebateRecordCellLine"
        anchors.right: parent.right
        width: 0.5
        height: parent.height
        color: AppTheme.colors.dividerPrimary
    }
    // Half a row: the label (when given), then the chip filling the rest of the half with its value
    // at the right and a drop-down arrow after it.
    component Chip: Row {
        id: chip
        property string label
        property string value
        signal tapped()
        width: parent ? (parent.width - ScreenUtil.w(12)) / 2 : 0
        height: ScreenUtil.h(36)
        spacing: chip.label.length > 0 ? ScreenUtil.w(8) : 0
        StyledText { id: chipLabel; visible: chip.label.length > 0; anchors.verticalCenter: parent.verticalCenter; text: chip.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        Rectangle {
            objectName: chip.objectName + "Box"
            width: chip.width - (chipLabel.visible ? chipLabel.width + chip.spacing : 0)
            height: chip.height
            radius: ScreenUtil.r(6)
            color: AppTheme.colors.bgCommonSecondary
            StyledText {
                objectName: chip.objectName + "Value"
                anchors.right: arrow.left; anchors.rightMargin: ScreenUtil.w(4)
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: chip.value
                pixelSize: chip.value.indexOf("\n") >= 0 ? ScreenUtil.sp(10) : ScreenUtil.sp(12)
                color: AppTheme.colors.textPrimary
            }
            ExImage { id: arrow; name: "icon_ai_down_arrow"; width: ScreenUtil.w(10); height: ScreenUtil.w(10); anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(8); anchors.verticalCenter: parent.verticalCenter }
            CustomInkWell { anchors.fill: parent; onTap: chip.tapped() }
        }
    }
    component NoData: Column {
        id: noData
        property bool signedIn: false
        signal login()
        spacing: ScreenUtil.w(16)
        ExImage { name: "icon_contract_invite_no_data"; width: ScreenUtil.w(54); height: ScreenUtil.w(54); anchors.horizontalCenter: parent.horizontalCenter }
        // Signed out: the no-data text, a full-width comma and the sign-in link, each with a
        // zero-width space between every two characters so that the words may wrap anywhere.
        Flow {
            id: noDataFlow
            readonly property string zw: "\u200B"
            function spaced(t) { return t.split("").join(zw) }
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(noDataText.implicitWidth + (noData.signedIn ? 0 : comma.implicitWidth + link.implicitWidth) + ScreenUtil.w(1), page.width - ScreenUtil.w(64))
            StyledText {
                id: noDataText
                objectName: "rebateNoDataText"
                text: noData.signedIn ? Lt.text("contract_rebate_no_data") : noDataFlow.spaced(Lt.text("contract_rebate_no_data"))
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
            StyledText { id: comma; visible: !noData.signedIn; text: "，"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textTertiary }
            CustomInkWell {
                objectName: "rebateLoginLink"
                visible: !noData.signedIn
                width: link.implicitWidth
                height: link.implicitHeight
                onTap: noData.login()
                StyledText { id: link; text: noDataFlow.spaced(Lt.text("please_login_to_view")); pixelSize: ScreenUtil.sp(12); color: "#FF00D9FF" }
            }
        }
    }
    // A bar piece whose ends are rounded (4) or square each on its own.
    component BarSegment: Item {
        property color color
        property bool roundLeft: false
        property bool roundRight: false
        height: ScreenUtil.h(8)
        Rectangle { anchors.fill: parent; radius: Math.min(ScreenUtil.r(4), width / 2); color: parent.color }
        Rectangle { visible: !parent.roundLeft; width: Math.min(ScreenUtil.r(4), parent.width); height: parent.height; color: parent.color }
        Rectangle { visible: !parent.roundRight; anchors.right: parent.right; width: Math.min(ScreenUtil.r(4), parent.width); height: parent.height; color: parent.color }
    }
    component Progress: Column {
        property string title
        property var item: ({})
        property string first
        property string second
        property bool asset: false
        width: parent ? parent.width : 0
        spacing: ScreenUtil.w(8)
        StyledText { text: parent.title; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary; width: parent.width; wrapMode: Text.Wrap }
        Rectangle {
            id: track
            width: parent.width
            height: ScreenUtil.h(8)
            radius: ScreenUtil.r(4)
            color: AppTheme.colors.dividerColor
            readonly property real f1: parent.item.f1 || 0
            readonly property real f2: parent.item.f2 || 0
            readonly property bool full: (parent.item.fSum || 0) >= 1
            readonly property real w1: track.width * track.f1
            // What lies past the bar's end is not drawn.
            readonly property real w2: Math.min(track.width * track.f2, track.width - track.w1)
            BarSegment {
                objectName: "rebateBarFirst"
                visible: track.w1 > 0
                width: track.w1
                color: "#FF00D9FF"
                roundLeft: true
                roundRight: track.w2 <= 0 && track.full
            }
            BarSegment {
                objectName: "rebateBarSecond"
                visible: track.w2 > 0
                x: track.w1
                width: track.w2
                color: parent.parent.item.secondBright ? "#FF00FFC8" : "#FF00D9FF"
                roundLeft: track.w1 <= 0
                roundRight: track.full
            }
        }
        Item {
            width: parent.width
            height: legendColumn.height
            Column {
                id: legendColumn
                spacing: ScreenUtil.w(4)
                Row { spacing: ScreenUtil.w(4); Rectangle { width: ScreenUtil.w(6); height: ScreenUtil.w(6); radius: ScreenUtil.r(3); color: "#FF00D9FF"; anchors.verticalCenter: parent.verticalCenter } StyledText { text: parent.parent.parent.parent.first; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary } }
                Row { spacing: ScreenUtil.w(4); Rectangle { width: ScreenUtil.w(6); height: ScreenUtil.w(6); radius: ScreenUtil.r(3); color: parent.parent.parent.parent.asset ? AppTheme.colors.dividerColor : "#FF00FFC8"; anchors.verticalCenter: parent.verticalCenter } StyledText { text: parent.parent.parent.parent.second; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary } }
            }
            StyledText { anchors.right: parent.right; text: parent.parent.item.figures || "0/0"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
        }
    }

    Flickable {
        id: scroller
        objectName: "rebateScroll"
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + 44
        // Scrolled content stops at the bar's edge rather than showing under its title.
        clip: true
        contentHeight: body.height + ScreenUtil.h(40)
        boundsBehavior: Flickable.DragOverBounds
        Column {
            id: body
            x: ScreenUtil.w(16)
            width: scroller.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(16)
            Column {
                width: parent.width
                spacing: ScreenUtil.w(6)
                StyledText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("contract_rebate_invite_friends_title"); weight: "bold"; pixelSize: ScreenUtil.sp(20); color: AppTheme.colors.textPrimary }
                StyledText {
                    width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
                    objectName: "rebateSubtitle"
                    // Rich text for the highlight's own size and weight; every run is the app's own text.
                    // The three runs are written together, as each catalogue spaces them.
                    textFormat: Text.RichText
                    text: SafeMarkup.styled(Lt.text("contract_rebate_subtitle_prefix")
                                            + "<span style=\"color:#00D9FF; font-size:" + ScreenUtil.sp(18) + "px; font-weight:600\">75%~90%</span>"
                                            + Lt.text("contract_rebate_rebate_rate"))
                    pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary
                }
                StyledText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("contract_rebate_invite_trade_tip"); weight: "bold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            }
            ThemedImage {
                objectName: "rebateTopPicture"
                width: parent.width
                // Full width; the height follows the picture's own proportions.
                height: naturalSize.width > 0 ? width * naturalSize.height / naturalSize.width : 0
                source: "assets/image/light/contract_futures.png"
            }
            Rectangle {
                objectName: "rebateLevelCard"
                width: parent.width
                height: cardColumn.height + ScreenUtil.h(24)
                radius: ScreenUtil.r(12)
                color: "transparent"
                // The two colours run corner to corner; painted once per size or theme.
                Canvas {
                    id: cardFill
                    objectName: "rebateLevelCardFill"
                    anchors.fill: parent
                    readonly property color from: AppTheme.colors.isDark ? "#FF0F2A33" : "#FFE6FAFF"
                    readonly property color to: AppTheme.colors.isDark ? "#FF10302A" : "#FFE8FFF6"
                    onFromChanged: requestPaint()
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        if (width <= 0 || height <= 0)
                            return
                        const g = ctx.createLinearGradient(0, 0, width, height)
                        g.addColorStop(0, cardFill.from)
                        g.addColorStop(1, cardFill.to)
                        ctx.fillStyle = g
                        ctx.beginPath()
                        ctx.roundedRect(0, 0, width, height, ScreenUtil.r(12), ScreenUtil.r(12))
                        ctx.fill()
                    }
                }
                Column {
                    id: cardColumn
                    x: ScreenUtil.w(12); y: ScreenUtil.h(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(10)
                    Item {
                        width: parent.width; height: ScreenUtil.h(32)
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ScreenUtil.w(6)
                            ThemedImage { objectName: "rebateTierIcon"; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(20); height: ScreenUtil.w(20); source: "assets/image/svg/icon_new_invite_contract_jin.svg" }
                            GradientText { objectName: "rebateLevelTitle"; anchors.verticalCenter: parent.verticalCenter; width: implicitWidth; text: Lt.text("contract_rebate_level_title"); weight: "semiBold"; pixelSize: ScreenUtil.sp(14); colors: page.accentGradient }
                        }
                        GradientText { objectName: "rebateLevelText"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: implicitWidth; text: page.card.levelText || "-"; weight: "semiBold"; pixelSize: ScreenUtil.sp(24); colors: page.accentGradient }
                    }
                    Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
                    Item {
                        width: parent.width; height: ScreenUtil.h(28)
                        CustomInkWell {
                            objectName: "rebateRateTips"
                            width: rateRow.implicitWidth; height: parent.height
                            onTap: page.ctl.showRateTips()
                            Row {
                                id: rateRow
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ScreenUtil.w(6)
                                ThemedImage { objectName: "rebateRateIcon"; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(16); height: ScreenUtil.w(16); source: "assets/image/svg/rebate.svg"; tint: "#FF00BDDE" }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    StyledText { id: rateTitle; text: Lt.text("contract_rebate_rate_l1_l2_title"); pixelSize: ScreenUtil.sp(14); color: "#FF00BDDE" }
                                    // Dotted underline: dashes of 3, gaps of 3, 1 thick.
                                    Canvas {
                                        id: underline
                                        objectName: "rebateRateUnderline"
                                        readonly property real dash: ScreenUtil.w(3)
                                        readonly property real gap: ScreenUtil.w(3)
                                        readonly property real thickness: ScreenUtil.h(1)
                                        width: rateTitle.width
                                        height: ScreenUtil.h(2)
                                        onWidthChanged: requestPaint()
                                        onPaint: {
                                            const ctx = getContext("2d")
                                            ctx.reset()
                                            ctx.fillStyle = rateTitle.color
                                            for (let x = 0; x + underline.dash <= width; x += underline.dash + underline.gap)
                                                ctx.fillRect(x, 0, underline.dash, underline.thickness)
                                        }
                                    }
                                }
                            }
                        }
                        StyledText { objectName: "rebateRates"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: page.card.rates || "--/--"; weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: "#FF00BDDE" }
                    }
                    Repeater {
                        model: [{ "label": Lt.text("contract_rebate_invite_code"), "value": page.card.codeShort || "", "full": page.card.code || "", "name": "rebateCode", "icon": "assets/image/svg/icon_invite_sms.svg" },
                                { "label": Lt.text("contract_rebate_invite_link"), "value": page.card.linkShort || "", "full": page.card.link || "", "name": "rebateLink", "icon": "assets/image/svg/icon_invite_wifi.svg" }]
                        delegate: Item {
                            required property var modelData
                            width: cardColumn.width; height: ScreenUtil.h(28)
                            Row {
                                id: infoLabel
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ScreenUtil.w(6)
                                ThemedImage { objectName: modelData.name + "Icon"; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(16); height: ScreenUtil.w(16); source: modelData.icon; tint: AppTheme.colors.textSecondary }
                                StyledText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
                            }
                            Row {
                                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                                spacing: ScreenUtil.w(6)
                                StyledText { objectName: modelData.name + "Value"; width: Math.max(0, Math.min(implicitWidth, cardColumn.width - infoLabel.width - ScreenUtil.w(12) - ScreenUtil.w(6) - ScreenUtil.w(16))); elide: Text.ElideRight; text: modelData.value; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                                CustomInkWell {
                                    objectName: modelData.name + "Copy"
                                    width: ScreenUtil.w(16); height: ScreenUtil.w(16)
                                    onTap: page.ctl.copy(modelData.full)
                                    ExImage { name: "icon_invite_new_copy"; width: ScreenUtil.w(16); height: ScreenUtil.w(16) }
                                }
                            }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "rebateInviteNow"
                width: parent.width; height: ScreenUtil.h(46); radius: ScreenUtil.r(8)
                color: AppTheme.colors.brand
                StyledText { anchors.centerIn: parent; text: Lt.text("contract_rebate_invite_now"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textBlackFixed }
                CustomInkWell { anchors.fill: parent; onTap: page.ctl.inviteNow() }
            }
            // Overview box
            Rectangle {
                objectName: "rebateOverviewBox"
                width: parent.width
                height: overviewColumn.height + ScreenUtil.h(24)
                radius: ScreenUtil.r(12)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerColor
                Column {
                    id: overviewColumn
                    x: ScreenUtil.w(12); y: ScreenUtil.h(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(16)
                    TabBar {
                        width: parent.width
                        prefix: "rebateOverviewTab_"
                        labels: [Lt.text("contract_rebate_overview_tab"), Lt.text("contract_rebate_upgrade_tab")]
                        selectedIndex: page.ctl ? page.ctl.overviewTabIndex : 0
                        onTapped: (index) => page.ctl.switchOverviewTab(index)
                    }
                    Column {
                        objectName: "rebateDataOverview"
                        visible: !page.ctl || page.ctl.overviewTabIndex === 0
                        width: parent.width
                        spacing: ScreenUtil.w(16)
                        Row {
                            width: parent.width
                            spacing: ScreenUtil.w(12)
                            StyledText { width: (parent.width - ScreenUtil.w(12)) / 2; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("contract_rebate_date"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                            Chip { objectName: "rebateOverviewPeriod"; value: page.ctl ? page.ctl.filters.overviewPeriod : ""; onTapped: page.ctl.chooseOverviewPeriod() }
                        }
                        Repeater {
                            model: [{ "label": Lt.text("contract_rebate_total_rebate"), "value": page.ctl ? page.ctl.overview.totalRebate : "0.00" },
                                    { "label": Lt.text("contract_rebate_yesterday_rebate"), "value": page.ctl ? page.ctl.overview.yesterdayRebate : "0.00" }]
                            delegate: Item {
                                required property var modelData
                                required property int index
                                width: overviewColumn.width; height: ScreenUtil.h(24)
                                StyledText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                                StyledText { objectName: "rebateOverviewAmount_" + index; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: modelData.value; weight: "bold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                            }
                        }
                        NoData { visible: !page.ctl || page.ctl.overview.empty; anchors.horizontalCenter: parent.horizontalCenter; signedIn: page.signedIn; onLogin: if (page.ctl) page.ctl.navigateToLogin() }
                        ContractRebatePieChartWidget {
                            objectName: "rebateOverviewChart"
                            themedTooltip: true
                            legendRadius: ScreenUtil.r(4)
                            visible: page.ctl !== null && !page.ctl.overview.empty
                            width: parent.width
                            height: visible ? implicitHeight : 0
                            chart: page.ctl ? page.ctl.overview : undefined
                        }
                    }
                    Column {
                        objectName: "rebateUpgrade"
                        visible: page.ctl !== null && page.ctl.overviewTabIndex !== 0
                        width: parent.width
                        spacing: ScreenUtil.w(12)
                        Item {
                            objectName: "rebateLevelStrip"
                            width: parent.width; height: ScreenUtil.h(37)
                            ThemedImage { objectName: "rebateLevelStripPicture"; anchors.fill: parent; source: "assets/image/svg/icon_new_invite_lv.svg" }
                            GradientText { objectName: "rebateStripTitle"; x: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; width: implicitWidth; text: Lt.text("contract_rebate_current_level"); pixelSize: ScreenUtil.sp(13); colors: page.accentGradient }
                            GradientText { objectName: "rebateStripLevel"; anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; width: implicitWidth; text: page.card.stripLevel || "-"; weight: "semiBold"; pixelSize: ScreenUtil.sp(16); colors: page.accentGradient }
                        }
                        Column {
                            objectName: "rebateMaxLevel"
                            visible: page.card.isMax === true
                            width: parent.width
                            spacing: ScreenUtil.w(8)
                            ExImage { name: "icon_contract_vip_max"; anchors.horizontalCenter: parent.horizontalCenter }
                            StyledText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: Lt.text("contract_rebate_max_level_congrats"); pixelSize: ScreenUtil.sp(14); color: "#FFD4A448" }
                        }
                        Column {
                            objectName: "rebateProgress"
                            visible: page.card.isMax !== true
                            width: parent.width
                            spacing: ScreenUtil.w(12)
                            StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.message("contract_rebate_upgrade_to", [page.card.nextLevel || "-"]); pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textPrimary }
                            Progress {
                                title: Lt.text("contract_rebate_upgrade_condition_1"); item: page.card.trade || ({})
                                first: Lt.text("contract_rebate_first_level_trade_amount"); second: Lt.text("contract_rebate_second_level_trade_amount")
                            }
                            Progress {
                                title: Lt.text("contract_rebate_upgrade_condition_2"); item: page.card.assets || ({}); asset: true
                                first: Lt.text("contract_rebate_daily_asset_balance"); second: Lt.text("contract_rebate_upgrade_total_amount")
                            }
                            Repeater {
                                model: ["contract_rebate_upgrade_note_1", "contract_rebate_upgrade_note_2", "contract_rebate_upgrade_note_3"]
                                delegate: StyledText { required property string modelData; required property int index; width: overviewColumn.width; wrapMode: Text.Wrap; text: "(" + (index + 1) + ") " + Lt.text(modelData); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                            }
                        }
                        StyledText { text: Lt.text("contract_rebate_vip_level_intro"); weight: "semiBold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                        Column {
                            objectName: "rebateVipTable"
                            width: parent.width
                            spacing: ScreenUtil.w(8)
                            readonly property var rows: page.ctl ? page.ctl.vipRows : []
                            readonly property var columns: [
                                { key: "first", head: "contract_rebate_first_level_rate", width: ScreenUtil.w(120) },
                                { key: "second", head: "contract_rebate_second_level_rate", width: ScreenUtil.w(120) },
                                { key: "trade", head: "contract_rebate_invite_user_trade_amount", width: ScreenUtil.w(150) },
                                { key: "assets", head: "seven_day_asset_balance", width: ScreenUtil.w(150) }
                            ]
                            StyledText {
                                objectName: "rebateVipNoData"
                                visible: parent.rows.length === 0
                                anchors.horizontalCenter: parent.horizontalCenter
                                topPadding: ScreenUtil.h(16); bottomPadding: ScreenUtil.h(16)
                                text: Lt.text("contract_rebate_no_data")
                                pixelSize: ScreenUtil.sp(12)
                                color: AppTheme.colors.textTertiary
                            }
                            // The level names stay put while the rates and thresholds scroll under the fade.
                            Row {
                                id: vipTable
                                visible: parent.rows.length > 0
                                width: parent.width
                                readonly property var rows: parent.rows
                                readonly property var columns: parent.columns
                                Column {
                                    id: vipLevels
                                    objectName: "rebateVipLevels"
                                    width: ScreenUtil.w(90)
                                    StyledText { width: parent.width; height: ScreenUtil.h(32); verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; maximumLineCount: 1; text: Lt.text("contract_rebate_contract_level"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                    Repeater {
                                        model: vipTable.rows
                                        delegate: StyledText { required property var modelData; required property int index; objectName: "rebateVipLevel_" + index; width: vipLevels.width; height: ScreenUtil.h(30); verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; text: modelData.name; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                                    }
                                }
                                Item {
                                    width: vipTable.width - vipLevels.width
                                    height: vipCells.height
                                    Flickable {
                                        objectName: "rebateVipScroll"
                                        anchors.fill: parent
                                        contentWidth: vipCells.width
                                        flickableDirection: Flickable.HorizontalFlick
                                        boundsBehavior: Flickable.StopAtBounds
                                        clip: true
                                        Row {
                                            id: vipCells
                                            Repeater {
                                                model: vipTable.columns
                                                delegate: Row {
                                                    id: vipColumn
                                                    required property var modelData
                                                    required property int index
                                                    Rectangle { width: 1; height: vipColumnCells.height; color: AppTheme.colors.borderDefault }
                                                    Column {
                                                        id: vipColumnCells
                                                        objectName: "rebateVipColumn_" + vipColumn.index
                                                        width: vipColumn.modelData.width
                                                        StyledText { width: parent.width; height: ScreenUtil.h(32); leftPadding: ScreenUtil.w(8); verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; maximumLineCount: 1; text: Lt.text(vipColumn.modelData.head); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                                        Repeater {
                                                            model: vipTable.rows
                                                            delegate: StyledText { required property var modelData; required property int index; objectName: "rebateVipCell_" + vipColumn.index + "_" + index; width: vipColumnCells.width; height: ScreenUtil.h(30); leftPadding: ScreenUtil.w(8); verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; text: modelData[vipColumn.modelData.key]; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                    // the edge the right part scrolls under
                                    Rectangle {
                                        width: ScreenUtil.w(10); height: parent.height
                                        gradient: Gradient { orientation: Gradient.Horizontal; GradientStop { position: 0; color: AppTheme.colors.bgCommonPrimary } GradientStop { position: 1; color: "transparent" } }
                                    }
                                }
                            }
                            StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("contract_rebate_vip_level_note"); pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                        }
                    }
                }
            }
            // Records
            Rectangle {
                objectName: "rebateRecordSection"
                width: parent.width
                height: recordColumn.height + ScreenUtil.h(24)
                radius: ScreenUtil.r(12)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerColor
                Column {
                    id: recordColumn
                    x: ScreenUtil.w(12); y: ScreenUtil.h(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(12)
                    TabBar {
                        width: parent.width
                        prefix: "rebateRecordTab_"
                        labels: [Lt.text("contract_rebate_invite_record_tab"), Lt.text("contract_rebate_rebate_record_tab")]
                        selectedIndex: page.ctl ? page.ctl.recordTabIndex : 0
                        onTapped: (index) => page.ctl.switchRecordTab(index)
                    }
                    Row {
                        width: parent.width
                        spacing: ScreenUtil.w(6)
                        ExImage { name: "icon_invite_tip_info"; width: ScreenUtil.w(14); height: ScreenUtil.w(14) }
                        StyledText { width: parent.width - ScreenUtil.w(20); wrapMode: Text.Wrap; text: Lt.text("contract_rebate_record_tip"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.brand }
                    }
                    Row {
                        width: parent.width
                        spacing: ScreenUtil.w(12)
                        Chip { objectName: "rebateRecordPeriod"; label: Lt.text("contract_rebate_date"); value: page.ctl ? page.ctl.filters.period : ""; onTapped: page.ctl.chooseRecordPeriod() }
                        Chip { objectName: "rebateRecordLevel"; label: Lt.text("contract_rebate_level_filter"); value: page.ctl ? page.ctl.filters.level : ""; onTapped: page.ctl.chooseLevel() }
                    }
                    Item {
                        width: parent.width; height: ScreenUtil.h(24)
                        StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("contract_rebate_my_referrer"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                        StyledText { objectName: "rebateReferrer"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: page.card.referrer || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                    }
                    NoData {
                        objectName: "rebateRecordsEmpty"
                        signedIn: page.signedIn
                        onLogin: if (page.ctl) page.ctl.navigateToLogin()
                        visible: !page.ctl || page.ctl.records.rows.length === 0
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Row {
                        objectName: "rebateRecordTable"
                        visible: page.ctl !== null && page.ctl.records.rows.length > 0
                        width: parent.width
                        readonly property var rows: page.ctl ? page.ctl.records.rows : []
                        readonly property var heads: page.ctl ? page.ctl.records.heads : []
                        Column {
                            width: ScreenUtil.w(90)
                            StyledText { width: parent.width; height: ScreenUtil.h(32); verticalAlignment: Text.AlignVCenter; horizontalAlignment: page.ctl && page.ctl.recordTabIndex !== 0 ? Text.AlignHCenter : Text.AlignLeft; text: Lt.text("contract_rebate_invitee_uid"); elide: Text.ElideRight; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                            Repeater {
                                model: parent.parent.rows
                                delegate: StyledText { required property var modelData; required property int index; objectName: "rebateRecordUid_" + index; width: ScreenUtil.w(90); height: ScreenUtil.h(30); verticalAlignment: Text.AlignVCenter; horizontalAlignment: page.ctl && page.ctl.recordTabIndex !== 0 ? Text.AlignHCenter : Text.AlignLeft; elide: Text.ElideRight; text: modelData.uid; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textPrimary }
                            }
                        }
                        Rectangle {
                            width: ScreenUtil.w(8); height: cells.height
                            gradient: Gradient { orientation: Gradient.Horizontal; GradientStop { position: 0; color: "#33808080" } GradientStop { position: 1; color: "transparent" } }
                        }
                        Flickable {
                            objectName: "rebateRecordScroll"
                            width: parent.width - ScreenUtil.w(98)
                            height: cells.height
                            contentWidth: cells.width
                            flickableDirection: Flickable.HorizontalFlick
                            clip: true
                            Column {
                                id: cells
                                Row {
                                    Repeater {
                                        model: recordColumn.children.length > 0 && page.ctl ? page.ctl.records.heads : []
                                        delegate: StyledText {
                                            required property string modelData; required property int index
                                            width: ScreenUtil.w(index === 3 ? 100 : 120); height: ScreenUtil.h(32); leftPadding: ScreenUtil.w(6); verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; text: modelData; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary
                                            CellLine { visible: index < 3 }
                                        }
                                    }
                                }
                                Repeater {
                                    model: page.ctl ? page.ctl.records.rows : []
                                    delegate: Row {
                                        required property var modelData
                                        required property int index
                                        objectName: "rebateRecordRow_" + index
                                        Repeater {
                                            model: [modelData.c1, modelData.c2, modelData.c3, modelData.c4]
                                            delegate: StyledText {
                                                required property string modelData; required property int index
                                                objectName: "rebateRecordCell_" + index; width: ScreenUtil.w(index === 3 ? 100 : 120); height: ScreenUtil.h(30); leftPadding: ScreenUtil.w(6); verticalAlignment: Text.AlignVCenter; text: modelData; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textPrimary
                                                CellLine { visible: index < 3 }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    RecordPageNumberRow {
                        width: parent.width
                        currentPage: page.ctl ? page.ctl.records.page : 1
                        pageCount: page.ctl ? page.ctl.records.pageCount : 1
                        onPageTapped: (p) => page.ctl.goToPage(p)
                    }
                }
            }
            // Rules
            Column {
                objectName: "rebateRules"
                width: parent.width
                // 24 below the record section (the body's own gap is 16).
                topPadding: ScreenUtil.h(24) - body.spacing
                spacing: ScreenUtil.w(12)
                StyledText { objectName: "rebateRulesTitle"; text: Lt.text("contract_rebate_reward_rules_title"); weight: "semiBold"; pixelSize: ScreenUtil.sp(18); color: AppTheme.colors.textPrimary }
                Repeater {
                    model: ["contract_rebate_rule_1", "contract_rebate_rule_2", "contract_rebate_rule_3", "contract_rebate_rule_4", "contract_rebate_rule_5", "contract_rebate_rule_6"]
                    // The number, then the rule wrapping in its own column.
                    delegate: Row {
                        required property string modelData
                        required property int index
                        objectName: "rebateRule" + index
                        width: body.width
                        StyledText { id: ruleNumber; text: (index + 1) + ". "; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
                        StyledText { width: body.width - ruleNumber.width; wrapMode: Text.Wrap; text: Lt.text(modelData); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
                    }
                }
                Item { width: 1; height: ScreenUtil.h(16) - parent.spacing }
                StyledText {
                    objectName: "rebateSpecialNotice"
                    width: body.width
                    wrapMode: Text.Wrap
                    text: Lt.text("contract_rebate_special_notice")
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textSecondary
                }
            }
        }
    }

    CommonAppBar {
        objectName: "rebateAppBar"
        width: parent.width
        title: Lt.text("new_invite_contract_rebate")
        backCallback: function() { Router.back() }
    }
}
