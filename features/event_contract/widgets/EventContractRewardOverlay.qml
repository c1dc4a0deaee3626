import QtQuick
import App

// The lottery flow drawn over the event-contract page, after EventContractRewardFlow's phase: the
// 3-2-1 achievement countdown, the gift panel sliding down below the reward fund module with its
// face-down tiles, and the win dialog over the fireworks.
Item {
    id: root
    objectName: "ecRewardOverlay"
    /// Where the gift panel starts (the reward fund module's bottom edge), or 22 % of the height.
    property real panelTop: -1
    readonly property QtObject flow: EventContractRewardFlow
    readonly property string phase: root.flow ? root.flow.phase : ""
    readonly property real panelY: root.panelTop >= 0 ? root.panelTop : root.height * 0.22
    /// Whether the page that hosts the flow is shown: on the window's top layer it would otherwise
    /// stay over whatever replaced the page.
    property bool hostShown: true
    visible: root.phase !== "" && root.hostShown
    z: 100

    // The dialogs' fill runs corner to corner, which a Rectangle's gradient cannot draw.
    component FeedbackFill: Canvas {
        property real cornerRadius: 16
        readonly property var stops: EventContractRewardFlow.rewardFeedBackDialogBackgroundGradient(AppTheme.isDarkMode)
        anchors.fill: parent
        onStopsChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (width <= 0 || height <= 0)
                return
            const g = ctx.createLinearGradient(0, 0, width, height)
            for (let i = 0; i < stops.length; ++i)
                g.addColorStop(stops[i].position, stops[i].color)
            ctx.fillStyle = g
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, cornerRadius, cornerRadius)
            ctx.fill()
        }
    }

    // ---- countdown ------------------------------------------------------------------------------
    Rectangle {
        objectName: "ecRewardCountdownDim"
        visible: root.phase === "countdown"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.54)
        MouseArea { anchors.fill: parent }
        Rectangle {
            objectName: "ecRewardCountdown"
            anchors.centerIn: parent
            width: Math.min(parent.width - 64, 300)
            height: countdownColumn.height + 40
            radius: 16
            border.width: 1
            border.color: AppTheme.colors.dividerColor
            color: "transparent"
            FeedbackFill { objectName: "ecRewardCountdownFill"; z: -1 }
            Column {
                id: countdownColumn
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: parent.width - 32
                spacing: 10
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Lt.text("event_contract_reward_achievement_label")
                    color: AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text {
                    objectName: "ecRewardCountdownTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: root.flow ? root.flow.achievementTitle : ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(20)
                    font.weight: Font.DemiBold
                }
                EventContractRewardDividerLabel {
                    width: parent.width
                    text: Lt.text("event_contract_reward_achievement_entering_benefits")
                }
                Text {
                    id: digit
                    objectName: "ecRewardCountdownDigit"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: root.flow ? String(root.flow.countdownSeconds) : ""
                    color: AppTheme.colors.brand
                    font.pointSize: ScreenUtil.spFont(64)
                    font.weight: Font.Bold
                    // Each shown second springs in and fades in over the first 28 % of its 520 ms.
                    onTextChanged: if (visible) digitAnimation.restart()
                    onVisibleChanged: if (visible) digitAnimation.restart()
                    ParallelAnimation {
                        id: digitAnimation
                        NumberAnimation {
                            target: digit
                            property: "scale"
                            from: 1.42
                            to: 1.0
                            duration: 520
                            easing.type: Easing.OutElastic
                        }
                        NumberAnimation {
                            target: digit
                            property: "opacity"
                            from: 0
                            to: 1
                            duration: 520 * 0.28
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }
    }

    // ---- gift panel -------------------------------------------------------------------------------
    // Above the panel the barrier is clear but modal: the app bar under it takes no taps.
    MouseArea {
        objectName: "ecRewardPickBarrier"
        visible: pickArea.visible
        width: parent.width
        height: root.panelY
    }
    Item {
        id: pickArea
        objectName: "ecRewardPickArea"
        visible: root.phase === "picking" || root.phase === "win"
        x: 0
        y: root.panelY
        width: parent.width
        height: parent.height - root.panelY
        Rectangle {
            anchors.fill: parent
            color: "#88000000"
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.flow && root.flow.canClose && !root.flow.hasDraw) root.flow.close()
            }
        }
        Rectangle {
            id: panel
            objectName: "ecRewardPickPanel"
            readonly property bool sliding: slideIn.running
            width: parent.width
            height: Math.min(parent.height - 24, panelColumn.height + 32)
            color: AppTheme.colors.dialogBackground
            radius: 12
            clip: true
            transform: Translate {
                id: slide
                y: 0
            }
            onVisibleChanged: if (visible) slideIn.restart()
            NumberAnimation { id: slideIn; target: slide; property: "y"; from: -panel.height; to: 0; duration: 320; easing.type: Easing.OutCubic }
            Flickable {
                anchors.fill: parent
                contentHeight: panelColumn.height + 32
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: panelColumn
                    x: 16
                    y: 16
                    width: panel.width - 32
                    spacing: 12
                    // A long achievement title takes a second line rather than losing its end.
                    Item {
                        width: parent.width
                        height: Math.max(28, pickTitle.implicitHeight)
                        Text {
                            id: pickTitle
                            objectName: "ecRewardPickTitle"
                            anchors.centerIn: parent
                            width: parent.width - 64
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: root.flow ? root.flow.sectionTitle : ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.DemiBold
                        }
                        ThemedImage {
                            objectName: "ecRewardPickClose"
                            visible: root.flow ? root.flow.canClose : false
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            source: "assets/image/svg/icon_close.svg"
                            tint: AppTheme.colors.textSecondary
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -8
                                onClicked: root.flow.close()
                            }
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: grid.height + 20
                        radius: 10
                        color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.08)
                        Grid {
                            id: grid
                            objectName: "ecRewardTiles"
                            x: 10
                            y: 10
                            columns: 3
                            spacing: 10
                            readonly property real tile: (parent.width - 20 - 2 * spacing) / 3
                            Repeater {
                                model: root.flow ? root.flow.tileCount : 0
                                delegate: EventContractPickGiftTile {
                                    required property int index
                                    objectName: "ecRewardTile" + index
                                    tileIndex: index
                                    width: grid.tile
                                    height: grid.tile * 0.86
                                    flow: root.flow
                                }
                            }
                        }
                    }
                    EventContractRewardDividerLabel {
                        visible: root.flow ? root.flow.community : false
                        width: parent.width
                        text: Lt.text("event_contract_reward_community_prize_intro_title")
                    }
                    Item {
                        id: prizeTable
                        objectName: "ecRewardPrizeTable"
                        visible: root.flow ? root.flow.community : false
                        width: parent.width
                        height: visible ? (grid.tile * 0.86 + 10) * 2 : 0
                        readonly property var rows: root.flow ? root.flow.prizeRows : []
                        Rectangle {
                            visible: parent.rows.length === 0
                            anchors.fill: parent
                            radius: 8
                            color: AppTheme.colors.bgCommonSecondary
                            Text {
                                textFormat: Text.PlainText
                                objectName: "ecRewardPrizeTableEmpty"
                                anchors.centerIn: parent
                                text: Lt.text("event_contract_no_records")
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                        Column {
                            id: prizeColumn
                            visible: parent.rows.length > 0
                            width: parent.width
                            spacing: ScreenUtil.h(8)
                            Row {
                                id: prizeHead
                                width: parent.width
                                Text { textFormat: Text.PlainText; width: parent.width * 26 / 82; text: Lt.text("event_contract_reward_community_table_item"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10) }
                                Text { textFormat: Text.PlainText; width: parent.width * 40 / 82; text: Lt.text("event_contract_reward_community_table_content"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10) }
                                Text { textFormat: Text.PlainText; width: parent.width * 16 / 82; horizontalAlignment: Text.AlignRight; text: Lt.text("event_contract_reward_community_table_probability"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10) }
                            }
                            // The rows scroll under the head within the table's height.
                            Flickable {
                                objectName: "ecRewardPrizeRows"
                                width: parent.width
                                height: Math.max(0, prizeTable.height - prizeHead.height - prizeColumn.spacing)
                                contentHeight: prizeRows.height
                                interactive: contentHeight > height
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true
                                Column {
                                    id: prizeRows
                                    width: parent.width
                                    spacing: ScreenUtil.h(8)
                                    Repeater {
                                        model: prizeTable.rows
                                        delegate: Row {
                                            required property var modelData
                                            required property int index
                                            objectName: "ecRewardPrizeRow" + index
                                            width: prizeRows.width
                                            Text { width: parent.width * 26 / 82; textFormat: Text.PlainText; text: modelData.item; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(10); elide: Text.ElideRight }
                                            Text { width: parent.width * 40 / 82; textFormat: Text.PlainText; text: modelData.content; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(10); elide: Text.ElideRight }
                                            Text { width: parent.width * 16 / 82; horizontalAlignment: Text.AlignRight; textFormat: Text.PlainText; text: modelData.probability; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(10) }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "ecRewardPickHint"
                        visible: root.flow ? root.flow.hasDraw : false
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Lt.text("event_contract_reward_pick_hint")
                        color: AppTheme.colors.brand
                        font.pointSize: ScreenUtil.spFont(13)
                    }
                }
            }
        }
    }

    // ---- win dialog -------------------------------------------------------------------------------
    Item {
        id: winLayer
        objectName: "ecRewardWin"
        visible: root.phase === "win"
        anchors.fill: parent
        onVisibleChanged: if (visible) winFade.restart()
        NumberAnimation { id: winFade; target: winLayer; property: "opacity"; from: 0; to: 1; duration: 200 }
        readonly property var params: root.flow ? root.flow.winParams : ({})
        Rectangle {
            objectName: "ecRewardWinDim"
            anchors.fill: parent
            color: "#88000000"
            MouseArea { anchors.fill: parent; onClicked: root.flow.closeWin() }
        }
        Rectangle {
            id: winPanel
            objectName: "ecRewardWinPanel"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 327)
            height: winColumn.height + 48
            radius: 16
            border.width: 1
            border.color: AppTheme.colors.dividerColor
            color: "transparent"
            FeedbackFill { objectName: "ecRewardWinFill"; z: -1 }
            MouseArea { anchors.fill: parent }
            onVisibleChanged: if (visible) winScale.restart()
            NumberAnimation { id: winScale; target: winPanel; property: "scale"; from: 0.88; to: 1; duration: 320; easing.type: Easing.OutBack }
            Column {
                id: winColumn
                x: 16
                y: 24
                width: parent.width - 32
                spacing: 12
                Text {
                    textFormat: Text.PlainText
                    objectName: "ecRewardWinTitle"
                    x: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: Lt.text("event_contract_reward_win_dialog_title")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(18)
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "ecRewardWinSubtitle"
                    visible: !!parent.parent.parent.params.showSubtitle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: parent.parent.parent.params.subtitle || ""
                    color: AppTheme.colors.brand
                    font.pointSize: ScreenUtil.spFont(13)
                }
                Row {
                    objectName: "ecRewardWinAmountCard"
                    readonly property var params: winColumn.parent.parent.params
                    visible: params.displayKind === "points" || params.displayKind === "cash"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    ThemedImage {
                        readonly property string picture: parent.params.displayKind === "points" ? "event_star_icon.png"
                                                                                                : "event_coupon_icon.png"
                        objectName: "ecRewardWinImage"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        source: (AppTheme.isDarkMode ? "assets/image/dark/" : "assets/image/light/") + picture
                        fallbackSource: "assets/image/light/" + picture
                    }
                    Text {
                        objectName: "ecRewardWinAmount"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: parent.params.rewardAmountLine || ""
                        color: AppTheme.colors.brand
                        font.pointSize: ScreenUtil.spFont(24)
                        font.weight: Font.Bold
                    }
                }
                Rectangle {
                    objectName: "ecRewardWinCoupon"
                    readonly property var params: winColumn.parent.parent.params
                    visible: params.displayKind === "couponTicket"
                    width: parent.width
                    height: visible ? ticket.height + 16 : 0
                    radius: 8
                    color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.12)
                    BoxShadow {
                        id: ticketShadow
                        objectName: "ecRewardWinCouponShadow"
                        x: ticket.x - ticketShadow.extent
                        y: ticket.y - ticketShadow.extent
                        width: ticket.width + 2 * ticketShadow.extent
                        height: ticket.height + 2 * ticketShadow.extent
                        color: "#14000000"
                        cornerRadius: ticket.scaledCornerRadius
                        blurRadius: 8
                        offsetY: 2
                    }
                    EventContractCouponTicketStrip {
                        id: ticket
                        x: 8
                        y: 8
                        width: parent.width - 16
                        leftTitle: parent.params.amountText || ""
                        leftSubtitle: parent.params.unitText || ""
                        rightTitle: parent.params.couponTitle || ""
                        usageLine: parent.params.usageText || ""
                        productLine: parent.params.productText || ""
                        validityLine: parent.params.validityText || ""
                    }
                }
            }
            ThemedImage {
                objectName: "ecRewardWinClose"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                width: 20
                height: 20
                source: "assets/image/svg/icon_close.svg"
                tint: AppTheme.colors.textSecondary
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.flow.closeWin() }
            }
        }
        Loader {
            anchors.fill: parent
            // Nothing while the animation loads, or when it failed to.
            active: parent.visible && root.flow !== null && root.flow.fireworksReady
            sourceComponent: Component { EventContractRewardFireworksLottieOverlay {} }
        }
    }
}
