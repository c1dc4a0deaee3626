import QtQuick
import App
import App.features.account

// "/myTeam/main/userLevel": the VIP header with the level card over it, then the upgrade
// conditions with "Invite Now" and "Go to VeVoz", the level table scrolling sideways and the
// remark; the empty state offers "Please try again". Pulling down reloads without the overlay.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamUserLevel"
    controllerType: "MyTeamUserLevelState"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject st: page.safeController
    readonly property bool dark: AppTheme.isDarkMode
    readonly property color highlight: dark ? "#CC00BDDE" : "#FF00BDDE"

    // A temporary condition's line: the highlight colour, painted with its gradient in the dark theme.
    component HighlightLine: Item {
        id: hl
        property string text
        implicitHeight: page.dark ? painted.implicitHeight : plain.implicitHeight
        StyledText { id: plain; visible: !page.dark; width: hl.width; wrapMode: Text.Wrap; text: hl.text; pixelSize: ScreenUtil.sp(12); color: page.highlight }
        GradientText {
            id: painted
            objectName: "highlightGradient"
            visible: page.dark
            width: hl.width
            wrap: true
            text: hl.text
            pixelSize: ScreenUtil.sp(12)
            colors: ["#FF67EDFF", "#FF64FFCB", "#FF1BABF4"]
            stops: [0.0284, 0.4887, 0.9537]
        }
    }

    // A row whose items are spread across its width: the free room goes between them.
    component SpreadRow: Row {
        readonly property var shown: { let r = []; for (let i = 0; i < children.length; ++i) if (children[i].visible && children[i].width > 0) r.push(children[i].width); return r }
        spacing: shown.length > 1 ? Math.max(0, (width - shown.reduce(function(a, b) { return a + b }, 0)) / (shown.length - 1)) : 0
    }

    component BrandGradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#CDFF8C" }
        GradientStop { position: 0.5; color: "#4BEEE8" }
        GradientStop { position: 1; color: "#00D9FF" }
    }

    // The level page's gradient progress bar: a pill track of bg3 with the filled part in the brand gradient.
    component GradientBar: Item {
        property real value: 0
        height: ScreenUtil.h(5)
        Rectangle { anchors.fill: parent; radius: height / 2; color: AppTheme.colors.bg3 }
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, parent.value))
            height: parent.height
            radius: height / 2
            gradient: BrandGradient {}
        }
    }

    component DoneMark: Row {
        spacing: ScreenUtil.w(4)
        Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(16); height: ScreenUtil.w(16); sourceSize.width: ScreenUtil.w(16); source: "qrc:/assets/images/my_team/my_team_single_check_img.svg" }
        StyledText { text: Lt.text("ai_text_completed"); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: "#7CEBFF"; lineHeightMode: Text.FixedHeight; lineHeight: 1.25 * ScreenUtil.fontPixels(font) }
    }

    component TempBox: Rectangle {
        default property alias content: col.data
        width: parent ? parent.width : 0
        height: col.height + ScreenUtil.h(24)
        radius: ScreenUtil.r(12)
        color: "#0F00D9FF"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
        Column { id: col; x: ScreenUtil.w(12); y: ScreenUtil.h(12); width: parent.width - ScreenUtil.w(24); spacing: 0 }
    }

    appBar: Component {
        Rectangle {
            width: parent ? parent.width : ScreenUtil.screenWidth
            height: bar.height
            gradient: BrandGradient {}
            // The light set on the light gradient: black arrow, title and icon in both themes.
            AppThemeWidget {
                dark: false
                width: parent.width
                height: bar.height
            CommonAppBar {
                id: bar
                objectName: "myTeamUserLevelAppBar"
                width: parent.width
                title: Lt.text("my_team_level_5")
                backCallback: function() { Router.back() }
                action: Component {
                    Image {
                        objectName: "myTeamUserLevelHelp"
                        width: ScreenUtil.w(22); height: ScreenUtil.w(22); sourceSize.width: ScreenUtil.w(22)
                        source: "qrc:/assets/images/my_team/my_team_level_question.svg"
                        TapHandler { onTapped: if (page.st) page.st.openHelp() }
                    }
                }
            }
            }
        }
    }

    Item {
        anchors.fill: parent

        // The fixed top: the header, with the level card laid over it from 98 down.
        Item {
            id: top
            objectName: "myTeamUserLevelTop"
            width: parent.width
            height: card.height + ScreenUtil.h(98)
            Rectangle {
                width: parent.width
                height: ScreenUtil.h(150)
                gradient: BrandGradient {}
                Image { objectName: "myTeamUserLevelLogo"; anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(32); y: ScreenUtil.h(12); width: ScreenUtil.w(96); height: ScreenUtil.w(20); sourceSize: Qt.size(288, 60); fillMode: Image.PreserveAspectFit; source: "qrc:/assets/images/my_team/morventa_logo.svg" }
                Row {
                    x: ScreenUtil.w(16); y: ScreenUtil.h(8); height: ScreenUtil.h(80); spacing: ScreenUtil.w(10)
                    Image {
                        objectName: "myTeamUserLevelBadge"
                        height: ScreenUtil.w(80); width: ScreenUtil.w(80); fillMode: Image.PreserveAspectFit
                        source: page.st ? "qrc:/" + page.st.levelPicture : ""
                    }
                    Item {
                        width: top.width - ScreenUtil.w(140); height: ScreenUtil.h(60)
                        anchors.verticalCenter: parent.verticalCenter
                        StyledText { objectName: "myTeamUserLevelName"; text: page.st ? page.st.levelName : ""; weight: "semiBold"; pixelSize: ScreenUtil.sp(20); color: "#000000" }
                        Item {
                            anchors.bottom: parent.bottom
                            width: reached.width + ScreenUtil.w(24); height: ScreenUtil.h(28)
                            // The badge outline: a 2-wide stroke inset by 1, radius 14, shaded top to bottom
                            // white, cyan, white (#AAFFFFFF, #AA00BDDE, #AAFFFFFF).
                            Canvas {
                                id: _GradientBorderPainter
                                objectName: "myTeamLevelBadgeBorder"
                                anchors.fill: parent
                                onWidthChanged: requestPaint()
                                onHeightChanged: requestPaint()
                                onPaint: {
                                    const ctx = getContext("2d")
                                    ctx.reset()
                                    const g = ctx.createLinearGradient(0, 0, 0, height)
                                    g.addColorStop(0, Qt.rgba(1, 1, 1, 0xAA / 255))
                                    g.addColorStop(0.5, Qt.rgba(0, 0xBD / 255, 0xDE / 255, 0xAA / 255))
                                    g.addColorStop(1, Qt.rgba(1, 1, 1, 0xAA / 255))
                                    ctx.strokeStyle = g
                                    ctx.lineWidth = 2
                                    const x = 1, y = 1, w = width - 2, h = height - 2, r = Math.min(14, h / 2)
                                    ctx.beginPath()
                                    ctx.roundedRect(x, y, w, h, r, r)
                                    ctx.stroke()
                                }
                            }
                            StyledText {
                                id: reached
                                anchors.centerIn: parent
                                text: Lt.message("vip_level_condition_reached_with_vipName", [page.st ? page.st.levelName : ""])
                                weight: "medium"; pixelSize: ScreenUtil.sp(12); color: "#000000"
                            }
                        }
                    }
                }
            }
            // The frosted level card in a 1-wide gradient frame.
            Rectangle {
                id: card
                objectName: "myTeamUserLevelCard"
                x: ScreenUtil.w(16); y: ScreenUtil.h(98)
                width: parent.width - ScreenUtil.w(32)
                height: Math.max(ScreenUtil.h(108), cardCol.height + ScreenUtil.h(24))
                radius: ScreenUtil.r(12)
                color: "transparent"
                // The 1-wide frame runs its gradient corner to corner.
                Canvas {
                    objectName: "myTeamUserLevelCardFrame"
                    anchors.fill: parent
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        const g = ctx.createLinearGradient(0, 0, width, height)
                        g.addColorStop(0, Qt.rgba(0x67 / 255, 0xED / 255, 1, 0x80 / 255))
                        g.addColorStop(1, Qt.rgba(0, 0xD9 / 255, 1, 0x80 / 255))
                        ctx.fillStyle = g
                        ctx.beginPath()
                        ctx.roundedRect(0, 0, width, height, 12, 12)
                        ctx.fill()
                    }
                }
                // Frosted panel: the header behind the card blurred (sigma 200 across, 70 down), then a light
                // cyan tint. The header is one gradient across and ends 150 down, so its blur is that gradient
                // smoothed across, fading out down the card; it is painted once per size or theme.
                Canvas {
                    id: frost
                    objectName: "myTeamUserLevelCardFrost"
                    anchors.fill: parent
                    anchors.margins: 1
                    readonly property real sigmaX: 200
                    readonly property real sigmaY: 70
                    readonly property color behind: page.backgroundColor
                    readonly property color tint: page.dark ? Qt.rgba(0x14 / 255, 0x1A / 255, 0x1F / 255, 0.80)
                                                            : Qt.rgba(0xEE / 255, 0xFC / 255, 1, 0.60)
                    onBehindChanged: requestPaint()
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    function phi(z) {
                        // The normal distribution's integral (Abramowitz and Stegun 7.1.26).
                        const t = 1 / (1 + 0.3275911 * Math.abs(z) / Math.SQRT2)
                        const e = 1 - (((((1.061405429 * t - 1.453152027) * t) + 1.421413741) * t - 0.284496736) * t + 0.254829592) * t
                                  * Math.exp(-z * z / 2)
                        return z >= 0 ? (1 + e) / 2 : (1 - e) / 2
                    }
                    function headerAt(x, w) {
                        const stops = [[0, [0xCD, 0xFF, 0x8C]], [0.5, [0x4B, 0xEE, 0xE8]], [1, [0x00, 0xD9, 0xFF]]]
                        const f = Math.max(0, Math.min(1, x / w))
                        const i = f <= 0.5 ? 0 : 1
                        const k = (f - stops[i][0]) / (stops[i + 1][0] - stops[i][0])
                        return stops[i][1].map((c, n) => c + (stops[i + 1][1][n] - c) * k)
                    }
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        if (width <= 0 || height <= 0)
                            return
                        const pageW = top.width
                        const left = card.x + 1, topY = card.y + 1
                        ctx.save()
                        ctx.beginPath()
                        ctx.roundedRect(0, 0, width, height, 11, 11)
                        ctx.clip()
                        // Across: the header's colours averaged under a Gaussian, edges held.
                        const across = ctx.createLinearGradient(0, 0, width, 0)
                        for (let s = 0; s <= 8; ++s) {
                            const x = left + width * s / 8
                            let sum = [0, 0, 0], wsum = 0
                            for (let d = -3 * sigmaX; d <= 3 * sigmaX; d += 10) {
                                const g = Math.exp(-d * d / (2 * sigmaX * sigmaX))
                                const c = headerAt(x + d, pageW)
                                sum = sum.map((v, n) => v + c[n] * g)
                                wsum += g
                            }
                            across.addColorStop(s / 8, Qt.rgba(sum[0] / wsum / 255, sum[1] / wsum / 255, sum[2] / wsum / 255, 1))
                        }
                        ctx.fillStyle = across
                        ctx.fillRect(0, 0, width, height)
                        // Down: how much of the header the blur leaves at each height.
                        ctx.globalCompositeOperation = "destination-in"
                        const down = ctx.createLinearGradient(0, 0, 0, height)
                        for (let s = 0; s <= 8; ++s)
                            down.addColorStop(s / 8, Qt.rgba(0, 0, 0, phi((150 - (topY + height * s / 8)) / sigmaY)))
                        ctx.fillStyle = down
                        ctx.fillRect(0, 0, width, height)
                        ctx.globalCompositeOperation = "destination-over"
                        ctx.fillStyle = frost.behind
                        ctx.fillRect(0, 0, width, height)
                        ctx.globalCompositeOperation = "source-over"
                        ctx.fillStyle = frost.tint
                        ctx.fillRect(0, 0, width, height)
                        ctx.restore()
                    }
                }
                Column {
                    id: cardCol
                    x: ScreenUtil.w(16); y: ScreenUtil.h(8); width: parent.width - ScreenUtil.w(32); spacing: 0
                    Item {
                        width: parent.width; height: Math.max(yieldLabel.height, yieldValue.height)
                        StyledText { id: yieldLabel; width: parent.width - yieldValue.width - ScreenUtil.w(8); wrapMode: Text.Wrap; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("my_team_level_11"); color: AppTheme.colors.textPrimary }
                        StyledText { id: yieldValue; objectName: "myTeamUserLevelRate"; anchors.right: parent.right; text: page.st ? page.st.levelRate : ""; weight: "semiBold"; pixelSize: ScreenUtil.sp(24); color: AppTheme.colors.textPrimary }
                    }
                    StyledText { objectName: "myTeamUserLevelEarnings"; width: parent.width; wrapMode: Text.Wrap; text: page.st ? page.st.earningsText : ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    Item { width: 1; height: ScreenUtil.h(8) }
                    // Income distribution bar with its legend.
                    Item {
                        id: incomeBar
                        objectName: "myTeamUserLevelBar"
                        width: parent.width; height: ScreenUtil.h(8)
                        readonly property var segs: page.st ? page.st.barSegments : []
                        readonly property real total: { let t = 0; for (let i = 0; i < segs.length; ++i) t += segs[i].weight; return t }
                        Rectangle { anchors.fill: parent; radius: ScreenUtil.r(4); color: AppTheme.colors.textPrimary; opacity: 0.2; visible: parent.segs.length === 0 }
                        Row {
                            anchors.fill: parent
                            visible: parent.segs.length > 0
                            Repeater {
                                model: incomeBar.segs
                                // Only the bar's two ends are round: inner edges run on under the clip.
                                Item {
                                    required property var modelData
                                    required property int index
                                    readonly property bool first: index === 0
                                    readonly property bool last: index === incomeBar.segs.length - 1
                                    objectName: "myTeamUserLevelSegment" + index
                                    width: incomeBar.total > 0 ? incomeBar.width * modelData.weight / incomeBar.total : 0
                                    height: ScreenUtil.h(8)
                                    clip: true
                                    Rectangle {
                                        x: parent.first ? 0 : -ScreenUtil.w(4)
                                        width: parent.width + (parent.first ? 0 : ScreenUtil.w(4)) + (parent.last ? 0 : ScreenUtil.w(4))
                                        height: ScreenUtil.h(8); color: parent.modelData.color
                                        radius: ScreenUtil.r(4)
                                    }
                                }
                            }
                        }
                    }
                    Item { width: 1; height: ScreenUtil.h(10) }
                    SpreadRow {
                        objectName: "myTeamUserLevelLegend"
                        width: parent.width
                        Repeater {
                            model: [["#00D9FF", "my_team_text_7"], ["#00A4FF", "my_team_text_8"], ["#00FFC8", "my_team_level_profit"]]
                            Row {
                                required property var modelData
                                spacing: ScreenUtil.w(3); rightPadding: ScreenUtil.w(10)
                                Rectangle { y: ScreenUtil.h(2); width: ScreenUtil.w(8); height: ScreenUtil.w(8); radius: ScreenUtil.r(4); color: modelData[0] }
                                StyledText { width: Math.min(implicitWidth, ScreenUtil.w(92)); wrapMode: Text.Wrap; text: Lt.text(modelData[1]); weight: "semiBold"; pixelSize: ScreenUtil.sp(10); lineHeightMode: Text.FixedHeight; lineHeight: 1.2 * ScreenUtil.fontPixels(font); color: AppTheme.colors.textPrimary }
                            }
                        }
                    }
                    Item { width: parent.width; height: ScreenUtil.h(24); Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 0.5; color: AppTheme.colors.textPrimary; opacity: 0.15 } }
                    Item { width: 1; height: ScreenUtil.h(10) }
                    Row {
                        width: parent.width; spacing: ScreenUtil.w(8)
                        Rectangle { y: ScreenUtil.h(7); width: ScreenUtil.w(6); height: ScreenUtil.w(6); radius: ScreenUtil.r(3); color: AppTheme.colors.textPrimary }
                        StyledText { objectName: "myTeamUserLevelUpdate"; width: parent.width - ScreenUtil.w(14); wrapMode: Text.Wrap; text: page.st ? page.st.updateText : ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    }
                }
            }
        }

        PullToRefresh {
            id: pull
            anchors.top: top.bottom
            anchors.topMargin: ScreenUtil.h(4)
            anchors.bottom: parent.bottom
            width: parent.width
            controller: page.st ? page.st.refreshController : null
            enablePullDown: page.st ? !page.st.isLoading : false
            onRefresh: page.st.refresh()
            Flickable {
                id: list
                objectName: "myTeamUserLevelList"
                anchors.fill: parent
                clip: true
                contentHeight: content.height
                boundsBehavior: Flickable.DragOverBounds
                Column {
                    id: content
                    width: list.width

                    // Empty state.
                    Item {
                        objectName: "myTeamUserLevelEmpty"
                        visible: page.st ? page.st.showEmpty : false
                        width: parent.width; height: visible ? ScreenUtil.screenHeight * 0.4 : 0
                        Column {
                            anchors.centerIn: parent; spacing: ScreenUtil.w(16)
                            StyledText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("no_data"); color: AppTheme.colors.textSecondary }
                            StyledText {
                                objectName: "myTeamUserLevelRetry"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: Lt.text("TENANT_MANAGE_UAA_000"); color: "#00BDDE"
                                TapHandler { onTapped: page.st.retry() }
                            }
                        }
                    }

                    Column {
                        objectName: "myTeamUserLevelContent"
                        visible: page.st ? !page.st.showEmpty : true
                        width: parent.width

                        // Progress title.
                        Item {
                            width: parent.width; height: progressTitle.height + ScreenUtil.h(22)
                            Row {
                                anchors.centerIn: parent; spacing: ScreenUtil.w(6)
                                Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(24); height: ScreenUtil.w(24); sourceSize.width: ScreenUtil.w(24); source: "qrc:/assets/images/my_team/icon_mainmenu_level_fill" + (page.dark ? "_dark" : "") + ".svg" }
                                StyledText { id: progressTitle; objectName: "myTeamUserLevelProgressTitle"; width: Math.min(implicitWidth, ScreenUtil.w(250)); wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; text: page.st ? page.st.progressTitle : ""; weight: "bold"; pixelSize: ScreenUtil.sp(16); lineHeightMode: Text.FixedHeight; lineHeight: 1.5 * ScreenUtil.fontPixels(font); color: AppTheme.colors.textPrimary }
                            }
                        }

                        Repeater {
                            objectName: "myTeamUserLevelCards"
                            model: page.st ? page.st.conditionCards : []
                            delegate: Item {
                                id: cond
                                required property var modelData
                                required property int index
                                objectName: "myTeamCondition_" + modelData.kind
                                width: content.width; height: box.height + ScreenUtil.h(16)
                                Rectangle {
                                    id: box
                                    x: ScreenUtil.w(16); y: ScreenUtil.h(8); width: parent.width - ScreenUtil.w(32); height: inner.height + ScreenUtil.h(32)
                                    radius: ScreenUtil.r(8); color: "transparent"; border.width: 1; border.color: AppTheme.colors.dividerColor
                                    Column {
                                        id: inner
                                        x: ScreenUtil.w(16); y: ScreenUtil.h(16); width: parent.width - ScreenUtil.w(32); spacing: 0
                                        Item {
                                            width: parent.width; height: Math.max(ctitle.height, right.height)
                                            StyledText { id: ctitle; text: cond.modelData.title; weight: "semiBold"; color: AppTheme.colors.textPrimary }
                                            Item {
                                                id: right
                                                anchors.right: parent.right
                                                width: cond.modelData.finished ? done.width : ratio.width; height: ScreenUtil.h(20)
                                                DoneMark { id: done; visible: cond.modelData.finished }
                                                Row {
                                                    id: ratio
                                                    objectName: "myTeamConditionRatio_" + cond.modelData.kind
                                                    visible: !cond.modelData.finished; spacing: ScreenUtil.w(6)
                                                    StyledText { text: cond.modelData.ratio; weight: "semiBold"; lineHeightMode: Text.FixedHeight; lineHeight: 16; color: "#00BDDE" }
                                                    Image {
                                                        visible: cond.modelData.kind === "direct" || cond.modelData.kind === "invite"
                                                        anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(16); height: ScreenUtil.w(16); sourceSize.width: ScreenUtil.w(16)
                                                        source: "qrc:/assets/images/my_team/my_team_import_img.svg"
                                                    }
                                                    TapHandler {
                                                        onTapped: {
                                                            if (cond.modelData.kind === "direct") page.st.showTeamDirectDialog()
                                                            else if (cond.modelData.kind === "invite") page.st.showTeamInviteDialog(cond.modelData.level)
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                        Item { width: 1; height: ScreenUtil.h(10) }
                                        StyledText { width: parent.width; wrapMode: Text.Wrap; text: cond.modelData.text; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                                        Item { width: 1; height: cond.modelData.finished ? 0 : ScreenUtil.h(5) }
                                        GradientBar { width: parent.width; visible: !cond.modelData.finished; value: cond.modelData.progress }
                                        Item { width: 1; height: cond.modelData.tempInvite || cond.modelData.tempTeam ? ScreenUtil.h(12) : 0 }
                                        TempBox {
                                            objectName: "myTeamTempInvite"
                                            visible: !!cond.modelData.tempInvite
                                            StyledText { width: parent.width; wrapMode: Text.Wrap; text: cond.modelData.tempInvite ? cond.modelData.tempInvite.validity : ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                                            Item { width: 1; height: ScreenUtil.h(10) }
                                            StyledText { objectName: "myTeamTempInviteLine"; width: parent.width; wrapMode: Text.Wrap; text: cond.modelData.tempInvite ? cond.modelData.tempInvite.line : ""; weight: "semiBold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                            Item { width: 1; height: ScreenUtil.h(20) }
                                            SpreadRow {
                                                objectName: "myTeamTempInviteElements"
                                                width: parent.width
                                                Repeater {
                                                    model: cond.modelData.tempInvite ? cond.modelData.tempInvite.elements : []
                                                    Row {
                                                        required property var modelData
                                                        StyledText { text: modelData.name + " "; weight: "semiBold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                                        DoneMark { visible: modelData.finished }
                                                        StyledText { visible: !modelData.finished; text: modelData.ratio; weight: "semiBold"; pixelSize: ScreenUtil.sp(12); lineHeightMode: Text.FixedHeight; lineHeight: 16; color: "#00BDDE" }
                                                    }
                                                }
                                            }
                                        }
                                        TempBox {
                                            objectName: "myTeamTempTeam"
                                            visible: !!cond.modelData.tempTeam
                                            StyledText { width: parent.width; wrapMode: Text.Wrap; text: cond.modelData.tempTeam ? cond.modelData.tempTeam.validity : ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                                            Item { width: 1; height: ScreenUtil.h(10) }
                                            StyledText { width: parent.width; wrapMode: Text.Wrap; text: cond.modelData.tempTeam ? cond.modelData.tempTeam.line : ""; weight: "semiBold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                            Item { width: 1; height: ScreenUtil.h(10) }
                                            DoneMark { visible: cond.modelData.tempTeam ? cond.modelData.tempTeam.finished : false }
                                            StyledText { objectName: "myTeamTempTeamRatio"; visible: cond.modelData.tempTeam ? !cond.modelData.tempTeam.finished : false; text: cond.modelData.tempTeam ? cond.modelData.tempTeam.ratio : ""; weight: "semiBold"; lineHeightMode: Text.FixedHeight; lineHeight: 16; color: "#00BDDE" }
                                            Item { width: 1; height: ScreenUtil.h(5); visible: cond.modelData.tempTeam ? !cond.modelData.tempTeam.finished : false }
                                            GradientBar { objectName: "myTeamTempTeamBar"; width: parent.width; visible: cond.modelData.tempTeam ? !cond.modelData.tempTeam.finished : false; value: cond.modelData.tempTeam ? cond.modelData.tempTeam.progress : 0 }
                                        }
                                    }
                                }
                            }
                        }

                        Column {
                            x: ScreenUtil.w(16); width: parent.width - ScreenUtil.w(32); topPadding: ScreenUtil.h(8); bottomPadding: ScreenUtil.h(8); spacing: ScreenUtil.w(16)
                            AuthButton { objectName: "myTeamUserLevelInvite"; width: parent.width; buttonHeight: ScreenUtil.h(40); text: Lt.text("invite_now"); onPressed: page.st.inviteNow() }
                            AuthButton { objectName: "myTeamUserLevelVevoz"; width: parent.width; buttonHeight: ScreenUtil.h(40); text: Lt.text("vip_go_to_vevoz"); onPressed: page.st.goToVevoz() }
                        }

                        // The level table.
                        Item {
                            width: parent.width; height: tableTitle.height + ScreenUtil.h(16)
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter; y: ScreenUtil.h(16); spacing: ScreenUtil.w(6)
                                Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(24); height: ScreenUtil.w(24); sourceSize.width: ScreenUtil.w(24); source: "qrc:/assets/images/my_team/icon_vip_diamond_fill" + (page.dark ? "_dark" : "") + ".svg" }
                                StyledText { id: tableTitle; objectName: "myTeamUserLevelTableTitle"; width: Math.min(implicitWidth, ScreenUtil.w(250)); wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; text: Lt.text("vip_intro_title"); weight: "bold"; pixelSize: ScreenUtil.sp(16); lineHeightMode: Text.FixedHeight; lineHeight: 1.5 * ScreenUtil.fontPixels(font); color: AppTheme.colors.textPrimary }
                            }
                        }
                        Item {
                            width: parent.width; height: table.height + ScreenUtil.h(32)
                            Rectangle {
                                id: table
                                x: ScreenUtil.w(16); y: ScreenUtil.h(16); width: parent.width - ScreenUtil.w(32); height: tableCol.height + ScreenUtil.h(2)
                                color: "transparent"
                                Flickable {
                                    id: tableScroll
                                    objectName: "myTeamUserLevelTable"
                                    x: 1; y: 1; width: parent.width - ScreenUtil.w(2); height: tableCol.height
                                    contentWidth: tableCol.width
                                    flickableDirection: Flickable.HorizontalFlick
                                    boundsBehavior: Flickable.StopAtBounds
                                    clip: true
                                    Column {
                                        id: tableCol
                                        readonly property var widths: [90, 110, 240, 210, 180]
                                        Row {
                                            Repeater {
                                                model: ["futures_fee_list_lever", "my_team_level_11", "finance_team_users", "my_team_team_9", "vip_personal_custody_regular_products"]
                                                Rectangle {
                                                    required property var modelData
                                                    required property int index
                                                    width: tableCol.widths[index]; height: ScreenUtil.h(44)
                                                    color: AppTheme.colors.bgCommonSecondary
                                                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                                                    StyledText { x: ScreenUtil.w(8); width: parent.width - ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight; text: Lt.text(modelData); weight: "semiBold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                                }
                                            }
                                        }
                                        Repeater {
                                            model: page.st ? page.st.tableRows : []
                                            Item {
                                                id: trow
                                                required property var modelData
                                                objectName: "myTeamLevelRow" + modelData.level
                                                width: tableCol.widths.reduce(function(a, b) { return a + b }, 0)
                                                height: Math.max(ScreenUtil.h(16), rateCell.height, c3.height, c4.height, c5.height) + ScreenUtil.h(24)
                                                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                                                Image {
                                                    x: ScreenUtil.w(8); anchors.verticalCenter: parent.verticalCenter; height: ScreenUtil.w(16); fillMode: Image.PreserveAspectFit
                                                    source: "qrc:/assets/images/my_team/vip_intro_" + trow.modelData.level + (trow.modelData.level > 6 || page.dark ? "" : "_light") + ".svg"
                                                }
                                                StyledText { id: rateCell; x: ScreenUtil.w(90) + ScreenUtil.w(8); anchors.verticalCenter: parent.verticalCenter; text: trow.modelData.rate; weight: "semiBold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                                Column {
                                                    id: c3
                                                    x: ScreenUtil.w(200) + ScreenUtil.w(8); width: ScreenUtil.w(240) - ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter
                                                    Repeater {
                                                        model: trow.modelData.memberLines
                                                        Row {
                                                            required property var modelData
                                                            spacing: ScreenUtil.w(6); bottomPadding: ScreenUtil.h(6)
                                                            Rectangle { y: ScreenUtil.h(6); width: ScreenUtil.w(4); height: ScreenUtil.w(4); color: AppTheme.colors.textPrimary }
                                                            StyledText { width: c3.width - ScreenUtil.w(10); wrapMode: Text.Wrap; text: modelData; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                                        }
                                                    }
                                                    StyledText { visible: !!trow.modelData.tempSvip; leftPadding: ScreenUtil.w(10); topPadding: ScreenUtil.h(4); bottomPadding: ScreenUtil.h(4); width: parent.width; wrapMode: Text.Wrap; text: trow.modelData.tempSvip ? trow.modelData.tempSvip.validity : ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textTertiary }
                                                    Row {
                                                        objectName: "myTeamLevelTempSvip" + trow.modelData.level
                                                        visible: !!trow.modelData.tempSvip
                                                        spacing: ScreenUtil.w(6); bottomPadding: ScreenUtil.h(6)
                                                        Rectangle { y: ScreenUtil.h(6); width: ScreenUtil.w(4); height: ScreenUtil.w(4); color: AppTheme.colors.textPrimary }
                                                        HighlightLine { width: c3.width - ScreenUtil.w(10); text: trow.modelData.tempSvip ? trow.modelData.tempSvip.line : "" }
                                                    }
                                                }
                                                Column {
                                                    id: c4
                                                    x: ScreenUtil.w(440) + ScreenUtil.w(8); width: ScreenUtil.w(210) - ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter
                                                    Repeater { model: trow.modelData.teamResultLines; StyledText { required property var modelData; bottomPadding: ScreenUtil.h(6); width: c4.width; wrapMode: Text.Wrap; text: modelData; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary } }
                                                    StyledText { visible: !!trow.modelData.tempTeam; leftPadding: ScreenUtil.w(10); topPadding: ScreenUtil.h(4); bottomPadding: ScreenUtil.h(4); width: parent.width; wrapMode: Text.Wrap; text: trow.modelData.tempTeam ? trow.modelData.tempTeam.validity : ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textTertiary }
                                                    HighlightLine { objectName: "myTeamLevelTempTeam" + trow.modelData.level; visible: !!trow.modelData.tempTeam; width: parent.width; text: trow.modelData.tempTeam ? trow.modelData.tempTeam.line : "" }
                                                    Item { width: 1; height: ScreenUtil.h(6); visible: !!trow.modelData.tempTeam }
                                                }
                                                Column {
                                                    id: c5
                                                    x: ScreenUtil.w(650) + ScreenUtil.w(8); width: ScreenUtil.w(180) - ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter
                                                    Repeater { model: trow.modelData.custodyLines; StyledText { required property var modelData; bottomPadding: ScreenUtil.h(6); width: c5.width; wrapMode: Text.Wrap; text: modelData; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary } }
                                                }
                                            }
                                        }
                                    }
                                }
                                // A hint that more columns follow; touches pass through.
                                Rectangle {
                                    anchors.right: parent.right; anchors.rightMargin: 1
                                    y: 1; width: ScreenUtil.w(54); height: parent.height - ScreenUtil.h(2)
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: "#006CD5FF" }
                                        GradientStop { position: 1; color: "#336CD5FF" }
                                    }
                                }
                                // The frame: 1 wide, its top-left corner alone rounded (13); the
                                // content is clipped at 12 by painting the page over that corner.
                                Canvas {
                                    id: tableFrame
                                    objectName: "myTeamLevelTableFrame"
                                    anchors.fill: parent
                                    readonly property color line: AppTheme.colors.dividerColor
                                    readonly property color behind: page.backgroundColor
                                    onLineChanged: requestPaint()
                                    onBehindChanged: requestPaint()
                                    onWidthChanged: requestPaint()
                                    onHeightChanged: requestPaint()
                                    onPaint: {
                                        const ctx = getContext("2d")
                                        ctx.reset()
                                        ctx.fillStyle = behind
                                        ctx.beginPath()
                                        ctx.moveTo(0, 0)
                                        ctx.lineTo(13, 0)
                                        ctx.lineTo(13, 1)
                                        ctx.arc(13, 13, 12, -Math.PI / 2, Math.PI, true)
                                        ctx.lineTo(0, 13)
                                        ctx.closePath()
                                        ctx.fill()
                                        ctx.strokeStyle = line
                                        ctx.lineWidth = 1
                                        ctx.beginPath()
                                        ctx.moveTo(13, 0.5)
                                        ctx.lineTo(width - 0.5, 0.5)
                                        ctx.lineTo(width - 0.5, height - 0.5)
                                        ctx.lineTo(0.5, height - 0.5)
                                        ctx.lineTo(0.5, 13)
                                        ctx.arc(13, 13, 12.5, Math.PI, Math.PI * 1.5, false)
                                        ctx.stroke()
                                    }
                                }
                            }
                        }

                        // Remark.
                        Column {
                            x: ScreenUtil.w(16); width: parent.width - ScreenUtil.w(32); topPadding: ScreenUtil.h(8); bottomPadding: ScreenUtil.h(8)
                            StyledText { text: Lt.text("my_team_remark") + ":"; pixelSize: ScreenUtil.sp(12); lineHeightMode: Text.FixedHeight; lineHeight: 2 * ScreenUtil.fontPixels(font); color: AppTheme.colors.textTertiary }
                            StyledText { objectName: "myTeamUserLevelRemark"; width: parent.width; wrapMode: Text.Wrap; text: Lt.text("vip_notes_multiline"); pixelSize: ScreenUtil.sp(12); lineHeightMode: Text.FixedHeight; lineHeight: 2 * ScreenUtil.fontPixels(font); color: AppTheme.colors.textSecondary }
                        }
                    }
                }
            }
        }
    }
}
