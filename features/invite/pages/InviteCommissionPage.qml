import QtQuick
import QtQuick.Controls
import App

// "/home/inviteCommissionPage" and "/home/newInvitePage": the invite card, the rates, all
// invitations, the AI-bot and contract rebate earnings with their rings, and the invited users of
// the direct and indirect tabs with a uid search. Pull down reloads everything.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "inviteCommissionPage"
    controllerType: "InviteCommissionController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController
    readonly property var view: page.ctl ? page.ctl.view : ({})

    // A 1-wide rounded outline stroked with a gradient laid over the whole box (half a unit inside
    // each edge so the line is not clipped). Repaints only when its radius, colours or size change.
    component GradientBorderPainter: Canvas {
        property real strokeWidth: 1
        property real radius: ScreenUtil.r(12)
        property var colors: []
        anchors.fill: parent
        onRadiusChanged: requestPaint()
        onColorsChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onAvailableChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (width <= 1 || height <= 1 || colors.length === 0)
                return
            const g = ctx.createLinearGradient(0, 0, width, 0)
            for (let i = 0; i < colors.length; ++i)
                g.addColorStop(colors.length === 1 ? 0 : i / (colors.length - 1), colors[i])
            const r = Math.min(radius, (height - 1) / 2, (width - 1) / 2)
            ctx.strokeStyle = g
            ctx.lineWidth = strokeWidth
            ctx.beginPath()
            ctx.roundedRect(0.5, 0.5, width - 1, height - 1, r, r)
            ctx.stroke()
        }
    }
    readonly property var cardGradient: ["#00BDDE", "#05C28C"]
    readonly property var levelGradient: ["#67EDFF", "#64FFCB", "#1BABF4"]

    // One row of the rates card: the level pill, the rate's name and its yield.
    component RebateRateItem: Item {
        id: rateItem
        property int row: 0
        property string levelName
        property string label
        property string value
        objectName: "commissionRate_" + row
        width: parent ? parent.width : 0
        height: ScreenUtil.h(44)
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(8)
            Item {
                width: badge.implicitWidth + ScreenUtil.w(16); height: ScreenUtil.h(24)
                anchors.verticalCenter: parent.verticalCenter
                GradientBorderPainter { objectName: "commissionRateBadgeBorder_" + rateItem.row; radius: ScreenUtil.r(50); colors: page.levelGradient }
                GradientText { id: badge; objectName: "commissionRateBadge_" + rateItem.row; anchors.centerIn: parent; width: implicitWidth; text: rateItem.levelName; weight: "medium"; pixelSize: ScreenUtil.sp(14); colors: page.levelGradient }
            }
            StyledText { width: Math.min(implicitWidth, ScreenUtil.w(100)); elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter; text: rateItem.label; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            StyledText { text: Lt.text("ai_p2_text2") + ": "; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary; anchors.verticalCenter: parent.verticalCenter }
            StyledText { objectName: "commissionRateValue_" + rateItem.row; text: rateItem.value; weight: "semiBold"; pixelSize: ScreenUtil.sp(18); color: AppTheme.colors.brand }
        }
    }

    component Frame: Rectangle {
        default property alias content: inner.data
        x: ScreenUtil.w(16)
        width: parent ? parent.width - ScreenUtil.w(32) : 0
        height: inner.height + ScreenUtil.h(24)
        radius: ScreenUtil.r(12)
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.borderDefault
        Column { id: inner; x: ScreenUtil.w(12); y: ScreenUtil.h(12); width: parent.width - ScreenUtil.w(24); spacing: ScreenUtil.w(12) }
    }
    // The card under a block's header that holds its three figures and its ring.
    component InnerCard: Rectangle {
        default property alias content: cardColumn.data
        width: parent ? parent.width : 0
        height: cardColumn.height + ScreenUtil.h(24)
        radius: ScreenUtil.r(8)
        color: AppTheme.colors.bgCommonSecondary
        Column { id: cardColumn; x: ScreenUtil.w(12); y: ScreenUtil.h(12); width: parent.width - ScreenUtil.w(24); spacing: ScreenUtil.w(12) }
    }
    component Figure: Column {
        property string label
        property string value
        property int position: 1
        width: parent ? (parent.width - ScreenUtil.w(16)) / 3 : 0
        spacing: ScreenUtil.w(4)
        StyledText {
            width: parent.width
            text: parent.label
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
            elide: Text.ElideRight
            horizontalAlignment: parent.position === 1 ? Text.AlignLeft : parent.position === 2 ? Text.AlignHCenter : Text.AlignRight
        }
        StyledText {
            width: parent.width
            text: parent.value
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textPrimary
            elide: Text.ElideRight
            horizontalAlignment: parent.position === 1 ? Text.AlignLeft : parent.position === 2 ? Text.AlignHCenter : Text.AlignRight
        }
    }
    component InfoRow: Item {
        id: infoRow
        property string icon
        property string label
        property string value
        property string copyName
        signal copy()
        width: parent ? parent.width : 0
        height: ScreenUtil.h(40)
        Row {
            id: infoLabel
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(6)
            ExImage { name: infoRow.icon; width: ScreenUtil.w(16); height: ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter }
            StyledText { objectName: infoRow.copyName + "Label"; text: infoRow.label; width: Math.min(implicitWidth, ScreenUtil.w(130) - ScreenUtil.w(22)); elide: Text.ElideRight; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(6)
            // One line, cut before the copy icon when the row has no room for the whole of it.
            StyledText {
                objectName: infoRow.copyName + "Value"
                width: Math.min(implicitWidth, infoRow.width - infoLabel.width - ScreenUtil.w(8) - ScreenUtil.w(22))
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: infoRow.value
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell {
                objectName: parent.parent.copyName
                width: ScreenUtil.w(16); height: ScreenUtil.w(16)
                onTap: parent.parent.copy()
                ExImage { name: "icon_invite_new_copy"; width: ScreenUtil.w(16); height: ScreenUtil.w(16) }
            }
        }
    }

    PullToRefresh {
        id: refresher
        objectName: "commissionRefresher"
        anchors.fill: parent
        controller: page.ctl ? page.ctl.refreshController : null
        enablePullDown: true
        onRefresh: page.ctl.refresh()

        ListView {
            id: list
            objectName: "commissionList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: page.ctl && !page.ctl.isSearching ? page.ctl.users : []
            header: Column {
                width: list.width
                spacing: ScreenUtil.w(16)
                Item {
                    width: parent.width
                    height: top.height + ScreenUtil.statusBarHeight + ScreenUtil.h(48)
                    ExImage { name: "bg_invite_top_background"; width: parent.width; height: ScreenUtil.h(440) }
                    Item {
                        objectName: "commissionTitleBar"
                        y: ScreenUtil.statusBarHeight
                        width: parent.width
                        height: ScreenUtil.h(48)
                        CustomInkWell {
                            objectName: "commissionBack"
                            x: ScreenUtil.w(12); width: ScreenUtil.w(32); height: ScreenUtil.h(48)
                            onTap: Router.back()
                            ExImage { name: "ic_new_arrow"; rotation: 180; anchors.centerIn: parent }
                        }
                        StyledText { anchors.centerIn: parent; text: Lt.text("home_function_invite"); weight: "medium"; pixelSize: ScreenUtil.sp(17); color: AppTheme.colors.textPrimary }
                        CustomInkWell {
                            objectName: "commissionLevelRules"
                            anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(12)
                            width: ScreenUtil.w(32); height: ScreenUtil.h(48)
                            onTap: page.ctl.openLevelRules()
                            ExImage { name: "icon_question"; anchors.centerIn: parent }
                        }
                    }
                    Column {
                        id: top
                        y: ScreenUtil.statusBarHeight + ScreenUtil.h(48)
                        x: ScreenUtil.w(16)
                        width: parent.width - ScreenUtil.w(32)
                        spacing: ScreenUtil.w(12)
                        StyledText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: Lt.text("invite_friend_subscribe_vevoz")
                            weight: "semiBold"
                            pixelSize: ScreenUtil.sp(18)
                            color: AppTheme.colors.textPrimary
                        }
                        StyledText {
                            objectName: "commissionHighlight"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            text: SafeMarkup.styled(Lt.text("invite_max_rebate_text").split("60%").join("<font color=\"#00BDDE\">60%</font>"))
                            pixelSize: ScreenUtil.sp(14)
                            color: AppTheme.colors.textPrimary
                        }
                        ExImage { name: "icon_top_new_invitation"; width: ScreenUtil.w(200); height: ScreenUtil.h(140); anchors.horizontalCenter: parent.horizontalCenter }
                        Rectangle {
                            objectName: "commissionInviteCard"
                            width: parent.width
                            height: card.height + ScreenUtil.h(16)
                            radius: ScreenUtil.r(12)
                            color: AppTheme.colors.bgCommonPrimary
                            GradientBorderPainter { objectName: "commissionInviteCardBorder"; radius: ScreenUtil.r(12); colors: page.cardGradient }
                            Column {
                                id: card
                                x: ScreenUtil.w(12); y: ScreenUtil.h(8)
                                width: parent.width - ScreenUtil.w(24)
                                Item {
                                    width: parent.width
                                    height: ScreenUtil.h(44)
                                    Row {
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: ScreenUtil.w(6)
                                        ExImage { name: "icon_invite_top_level"; width: ScreenUtil.w(16); height: ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter }
                                        StyledText { text: Lt.text("invite_level"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
                                    }
                                    // The card advertises the level a new invitation starts at, not the user's own.
                                    GradientText {
                                        objectName: "commissionInviteLevel"
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: implicitWidth
                                        text: "Lv.1"
                                        weight: "medium"
                                        pixelSize: ScreenUtil.sp(20)
                                        colors: page.levelGradient
                                    }
                                }
                                Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
                                InfoRow {
                                    icon: "icon_invite_top_sms"; label: Lt.text("invite_code"); copyName: "commissionCopyCode"
                                    value: page.view.inviteCodeShort || ""
                                    onCopy: page.ctl.copyCode()
                                }
                                InfoRow {
                                    icon: "icon_invite_top_network"; label: Lt.text("invite_link"); copyName: "commissionCopyLink"
                                    value: page.view.inviteLinkShort || ""
                                    onCopy: page.ctl.copyLink()
                                }
                            }
                        }
                        Rectangle {
                            objectName: "commissionInviteNow"
                            width: parent.width
                            height: ScreenUtil.h(48)
                            radius: ScreenUtil.r(8)
                            // A white label in both themes: the fill stays dark enough to carry it.
                            color: AppTheme.colors.isDark ? "#FF2B2F36" : AppTheme.colors.btnPrimary
                            StyledText { objectName: "commissionInviteNowLabel"; anchors.centerIn: parent; text: Lt.text("finance_order_tip_success_ok"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: "#FFFFFF" }
                            CustomInkWell { anchors.fill: parent; onTap: page.ctl.inviteNow() }
                        }
                        Rectangle {
                            objectName: "commissionRates"
                            width: parent.width
                            height: rates.height + ScreenUtil.h(16)
                            radius: ScreenUtil.r(12)
                            color: "transparent"
                            GradientBorderPainter { objectName: "commissionRatesBorder"; radius: ScreenUtil.r(12); colors: page.cardGradient }
                            Column {
                                id: rates
                                x: ScreenUtil.w(12); y: ScreenUtil.h(8)
                                width: parent.width - ScreenUtil.w(24)
                                RebateRateItem { row: 0; levelName: page.view.aiLevelName || "Lv.0"; label: Lt.text("invite_vevoz_rebate"); value: page.view.aiRate || "0%" }
                                RebateRateItem { row: 1; levelName: page.view.contractLevelName || "Lv.0"; label: Lt.text("new_invite_contract_rebate"); value: page.view.contractRate || "0%" }
                            }
                        }
                    }
                }
                // All invitations
                Column {
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    spacing: ScreenUtil.w(12)
                    StyledText { text: Lt.text("invite_all"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                    Row {
                        id: totalsRow
                        width: parent.width
                        spacing: ScreenUtil.w(12)
                        Repeater {
                            model: [
                                { "pic": "icon_invite_pp_new", "label": Lt.text("invite_total_count"), "value": page.view.totalInvitations || "0", "color": AppTheme.colors.brand, "name": "commissionTotalCount" },
                                { "pic": "icon_invite_usdt_pp", "label": Lt.text("invite_total_earnings_usdt"), "value": page.view.totalEarnings || "0", "color": "#05C28C", "name": "commissionTotalEarnings" }
                            ]
                            delegate: Rectangle {
                                required property var modelData
                                width: (totalsRow.width - ScreenUtil.w(12)) / 2
                                height: ScreenUtil.h(96)
                                radius: ScreenUtil.r(8)
                                color: AppTheme.colors.bgCommonSecondary
                                Column {
                                    x: ScreenUtil.w(12); y: ScreenUtil.h(12)
                                    width: parent.width - ScreenUtil.w(24)
                                    spacing: ScreenUtil.w(6)
                                    ExImage { name: modelData.pic; width: ScreenUtil.w(28); height: ScreenUtil.w(28) }
                                    StyledText { width: parent.width; elide: Text.ElideRight; text: modelData.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                                    StyledText { objectName: modelData.name; width: parent.width; elide: Text.ElideRight; text: modelData.value; weight: "semiBold"; pixelSize: ScreenUtil.sp(20); color: modelData.color }
                                }
                            }
                        }
                    }
                }
                Frame {
                    objectName: "commissionAiBlock"
                    CustomInkWell {
                        objectName: "commissionAiHeader"
                        width: parent.width; height: ScreenUtil.h(24)
                        onTap: page.ctl.openAiTeam()
                        StyledText { text: Lt.text("invite_vevoz"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                        ExImage { name: "ic_new_arrow"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
                    }
                    InnerCard {
                    objectName: "commissionAiCard"
                    Row {
                        width: parent.width
                        spacing: ScreenUtil.w(8)
                        Figure { label: Lt.text("invite_direct_profit"); value: page.view.aiDirect || "0.00"; position: 1 }
                        Figure { label: Lt.text("invite_indirect_profit"); value: page.view.aiIndirect || "0.00"; position: 2 }
                        Figure { label: Lt.text("my_team_level_profit"); value: page.view.aiTier || "0.00"; position: 3 }
                    }
                    InviteCommissionPieChartWidget {
                        objectName: "commissionAiChart"
                        width: parent.width
                        height: implicitHeight
                        chart: page.ctl ? page.ctl.commissionChart : undefined
                    }
                    }
                }
                Frame {
                    objectName: "commissionRebateBlock"
                    CustomInkWell {
                        objectName: "commissionRebateHeader"
                        width: parent.width; height: ScreenUtil.h(24)
                        onTap: page.ctl.openRebateDetail()
                        StyledText { text: Lt.text("new_invite_contract_rebate"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                        ExImage { name: "ic_new_arrow"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
                    }
                    InnerCard {
                    objectName: "commissionRebateCard"
                    Row {
                        width: parent.width
                        spacing: ScreenUtil.w(8)
                        Figure { label: Lt.text("flutter_finance_cumulative_income"); value: page.view.rebateTotal || "0"; position: 1 }
                        Figure { label: Lt.text("my_team_yesterday_income"); value: page.view.rebateYesterday || "0"; position: 2 }
                        Figure { label: Lt.text("contract_rebate_invite_count"); value: page.view.rebateInvited || "0"; position: 3 }
                    }
                    ContractRebatePieChartWidget {
                        objectName: "commissionRebateChart"
                        width: parent.width
                        height: implicitHeight
                        chart: page.ctl ? page.ctl.rebateChart : undefined
                    }
                    }
                }
                // Invited users
                Column {
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    spacing: ScreenUtil.w(12)
                    StyledText { text: Lt.text("invite_my_invited_users"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                    Rectangle {
                        width: parent.width
                        height: ScreenUtil.h(40)
                        radius: ScreenUtil.r(8)
                        color: AppTheme.colors.inputBg
                        TextInput {
                            id: search
                            objectName: "commissionSearch"
                            anchors.fill: parent
                            anchors.leftMargin: ScreenUtil.w(12)
                            verticalAlignment: TextInput.AlignVCenter
                            inputMethodHints: Qt.ImhDigitsOnly
                            EnterKey.type: Qt.EnterKeyDone
                            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                            font.family: AppTheme.fontFamily
                            onTextChanged: if (page.ctl) page.ctl.setSearchFieldText(text)
                            onAccepted: focus = false
                            Text {
                                textFormat: Text.PlainText
                                visible: parent.text.length === 0
                                anchors.verticalCenter: parent.verticalCenter
                                text: Lt.text("invite_search_username_uid")
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(14)
                                font.family: AppTheme.fontFamily
                            }
                        }
                    }
                    // Column heads wrap in their narrow columns rather than lose their unit.
                    Row {
                        width: parent.width
                        StyledText { width: parent.width * 0.4; text: Lt.text("invite_username_uid"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary; wrapMode: Text.Wrap }
                        StyledText { width: parent.width * 0.3; horizontalAlignment: Text.AlignHCenter; text: Lt.text("invite_total_contract_trading_amount"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary; wrapMode: Text.Wrap }
                        StyledText { width: parent.width * 0.3; horizontalAlignment: Text.AlignRight; text: Lt.text("invite_vevoz_custody_usdt"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary; wrapMode: Text.Wrap }
                    }
                    Rectangle {
                        objectName: "commissionSegments"
                        width: parent.width
                        height: ScreenUtil.h(36)
                        radius: ScreenUtil.r(8)
                        color: "transparent"
                        border.width: 1
                        border.color: AppTheme.colors.borderDefault
                        Row {
                            id: segmentRow
                            anchors.fill: parent
                            anchors.margins: ScreenUtil.w(2)
                            Repeater {
                                model: [Lt.text("finance_direct"), Lt.text("finance_bate")]
                                delegate: Rectangle {
                                    required property string modelData
                                    required property int index
                                    readonly property bool selected: page.ctl !== null && page.ctl.invitedReferralTabIndex === index
                                    objectName: "commissionTab_" + index
                                    width: segmentRow.width / 2
                                    height: segmentRow.height
                                    radius: ScreenUtil.r(6)
                                    color: selected ? (AppTheme.colors.isDark ? AppTheme.colors.bgCommonSecondary : "#DCE0E5") : "transparent"
                                    Behavior on color { enabled: page.visible; ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                                    StyledText { anchors.centerIn: parent; text: modelData; pixelSize: ScreenUtil.sp(14); color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary }
                                    CustomInkWell { anchors.fill: parent; onTap: page.ctl.onInvitedReferralTabChanged(index) }
                                }
                            }
                        }
                    }
                    CircularProgressIndicator {
                        objectName: "commissionSearching"
                        visible: page.ctl !== null && page.ctl.isSearching
                        size: ScreenUtil.w(24)
                        lineWidth: ScreenUtil.w(2)
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Column {
                        objectName: "commissionNoUsers"
                        visible: page.ctl !== null && !page.ctl.isSearching && page.ctl.users.length === 0
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: ScreenUtil.w(8)
                        ExImage { name: "icon_contract_invite_no_data"; width: ScreenUtil.w(54); height: ScreenUtil.w(54); anchors.horizontalCenter: parent.horizontalCenter }
                        StyledText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("contract_rebate_no_data"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    }
                }
            }
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "commissionUser_" + index
                width: list.width
                height: ScreenUtil.h(52)
                Row {
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    anchors.verticalCenter: parent.verticalCenter
                    Row {
                        width: parent.width * 0.4
                        spacing: ScreenUtil.w(8)
                        Item {
                            width: ScreenUtil.w(26); height: ScreenUtil.w(26)
                            anchors.verticalCenter: parent.verticalCenter
                            ExImage { name: "icon_head"; width: ScreenUtil.w(26); height: ScreenUtil.w(26); visible: avatar.status !== Image.Ready }
                            RoundedImage {
                                id: avatar
                                objectName: "commissionUserAvatar"
                                anchors.fill: parent
                                radius: width / 2
                                source: modelData.avatar
                                fillMode: Image.PreserveAspectCrop
                                visible: status === Image.Ready
                            }
                        }
                        Column {
                            width: parent.width - ScreenUtil.w(34)
                            StyledText { objectName: "commissionUserName"; width: parent.width; elide: Text.ElideRight; text: modelData.name; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                            StyledText { objectName: "commissionUserUid"; text: modelData.uid; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                        }
                    }
                    StyledText { width: parent.width * 0.3; horizontalAlignment: Text.AlignHCenter; anchors.verticalCenter: parent.verticalCenter; text: modelData.contract; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                    StyledText { width: parent.width * 0.3; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: modelData.hosting; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                }
            }
            footer: Item {
                width: list.width
                height: loadMore.visible ? ScreenUtil.h(72) : ScreenUtil.h(24)
                CustomInkWell {
                    id: loadMore
                    objectName: "commissionLoadMore"
                    visible: page.ctl !== null && !page.ctl.isSearching && page.ctl.shouldShowInvitedUsersLoadMore
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: ScreenUtil.h(12)
                    width: more.implicitWidth + ScreenUtil.w(24)
                    height: ScreenUtil.h(32)
                    onTap: page.ctl.loadMoreInvitedUsers()
                    StyledText { id: more; anchors.centerIn: parent; text: Lt.text("invite_load_more"); pixelSize: ScreenUtil.sp(12); color: "#FF1F8FFF" }
                }
            }
        }
    }
}
