import QtQuick
import App

// "/ravuCard/landing": the card's introduction: hero card with its two entries, four selling
// points (the first with the live spending fee rate) and the usage guide.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property string brand: "#00ADCB"

    objectName: "ravuCardLandingPage"
    controllerType: "ravuCardLandingLogic"

    appBar: Component {
        CommonAppBar {
            title: Lt.text("asset_tab_ravu_card")
            action: Component {
                ThemedImage {
                    objectName: "ravuLandingFaq"
                    width: ScreenUtil.w(22)
                    height: ScreenUtil.w(22)
                    source: "assets/images/ravu_card/ic_ravu_card_faq.svg"
                    tint: AppTheme.colors.textPrimary
                    MouseArea { anchors.fill: parent; onClicked: page.ctl.openHelp() }
                }
            }
        }
    }

    // The shared highlight text: medium 12 secondary at line height 1.57, every occurrence of the
    // highlight medium 12 in the brand colour; only the guide's highlight can be tapped.
    component Highlighted: SearchHighlightText {
        property alias full: hl.text
        property alias highlight: hl.keyword
        signal linkTapped()
        id: hl
        tappable: false
        style: TextStyles.medium(AppTheme.colors.textSecondary, ScreenUtil.sp(12))
        highlightStyle: TextStyles.medium(page.brand, ScreenUtil.sp(12))
        label.lineHeightMode: Text.FixedHeight
        label.lineHeight: 1.57 * ScreenUtil.fontPixels(hl.label.font)
        // The fixed line height is shorter than the glyphs' box: the last line's descenders would be cut.
        label.clip: false
        onTap: hl.linkTapped()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + ScreenUtil.w(24)
        clip: true

        Column {
            id: content
            width: parent.width
            spacing: ScreenUtil.w(16)

            Item {
                objectName: "ravuLandingHero"
                width: parent.width
                height: ScreenUtil.w(192)
                Rectangle {
                    id: heroCard
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    height: (parent.width - ScreenUtil.w(32)) * 164 / 343
                    radius: ScreenUtil.r(8)
                    color: "#151517"
                    // The badge: corners 8 top-left, 15 on the right, square bottom-left, and under that
                    // corner a small concave piece of the same gradient, so it reads folded over the edge.
                    Canvas {
                        id: badge
                        objectName: "ravuLandingHotBadge"
                        height: ScreenUtil.w(23) + ScreenUtil.w(8)
                        width: hotRow.width + ScreenUtil.w(16)
                        onWidthChanged: requestPaint()
                        onHeightChanged: requestPaint()
                        onPaint: {
                            const c = getContext("2d")
                            // Drawn in design units, scaled to the screen.
                            const s = ScreenUtil.w(1)
                            const w = badge.width / s, h = 23
                            c.reset()
                            c.scale(s, s)
                            const g = c.createLinearGradient(0, 0, w, 0)
                            g.addColorStop(0, "#F65354")
                            g.addColorStop(1, "#FFA216")
                            c.fillStyle = g
                            c.beginPath()
                            c.moveTo(0, 8)
                            c.arcTo(0, 0, 8, 0, 8)
                            c.lineTo(w - 15, 0)
                            c.arcTo(w, 0, w, 15, 15)
                            c.lineTo(w, h - 15)
                            c.arcTo(w, h, w - 15, h, 15)
                            c.lineTo(0, h)
                            c.closePath()
                            c.fill()
                            // The fold: from the corner along the top to 10, back round a radius-10 arc
                            // to the left edge, cut to 8 by 8.
                            c.save()
                            c.beginPath()
                            c.rect(0, h, 8, 8)
                            c.clip()
                            c.beginPath()
                            c.moveTo(0, h)
                            c.lineTo(10, h)
                            c.arc(10, h + 10, 10, -Math.PI / 2, Math.PI, true)
                            c.closePath()
                            c.fill()
                            c.restore()
                        }
                        Row {
                            id: hotRow
                            x: ScreenUtil.w(8)
                            y: (ScreenUtil.w(23) - height) / 2
                            spacing: ScreenUtil.w(4)
                            ThemedImage { width: ScreenUtil.w(12); height: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; source: "assets/images/ravu_card/ic_hot.svg" }
                            StyledText { text: Lt.text("ravu_card_hot_request"); weight: "bold"; pixelSize: ScreenUtil.sp(11); color: "white" }
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(19)
                        y: ScreenUtil.w(16)
                        spacing: ScreenUtil.w(4.5)
                        ThemedImage { width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: "assets/images/ravu_card/ic_ravu_logo.svg" }
                        ThemedImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(42); height: ScreenUtil.w(13)
                            source: AppThemeData.asset("assets/images/ravu_card/ic_ravu_card_name.svg")
                            tint: "white"
                        }
                    }
                    Column {
                        x: ScreenUtil.w(22)
                        y: ScreenUtil.w(52)
                        width: Math.min(ScreenUtil.w(300), parent.width - ScreenUtil.w(44))
                        StyledText { objectName: "ravuLandingTitle"; text: Lt.text("ravu_card_detail_title"); weight: "bold"; pixelSize: ScreenUtil.sp(26); color: "white" }
                        StyledText {
                            width: parent.width
                            text: Lt.text("ravu_card_detail_sravu_title")
                            weight: "bold"; pixelSize: ScreenUtil.sp(16); color: "white"
                            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                        }
                    }
                }
                RavuCardPanelHeader {
                    objectName: "ravuLandingStrip"
                    // Placed on the 375-unit design width, not on the page's.
                    y: ScreenUtil.w((375 - 32) * 164 / 343 - 20)
                    width: ScreenUtil.w(375)
                    height: ScreenUtil.w(50)
                    topColor: AppTheme.isDarkMode ? "#182523" : "#ECF6F3"
                    bottomColor: AppTheme.isDarkMode ? "black" : "white"
                    Row {
                        anchors.fill: parent
                        Repeater {
                            model: [
                                { "name": "ravuLandingCentre", "icon": "ic_ravu_card_market.svg", "key": "ravu_card_market", "route": "/ravuCard/center" },
                                { "name": "ravuLandingMine", "icon": "ic_my_card.svg", "key": "ravu_card_my_card", "route": "/ravuCard/mine" }
                            ]
                            delegate: Item {
                                required property var modelData
                                objectName: modelData.name
                                width: parent.width / 2
                                height: parent.height
                                Row {
                                    anchors.centerIn: parent
                                    spacing: ScreenUtil.w(6)
                                    ThemedImage { width: ScreenUtil.w(20); height: ScreenUtil.w(20); anchors.verticalCenter: parent.verticalCenter; source: AppThemeData.asset("assets/images/ravu_card/" + modelData.icon) }
                                    StyledText { text: Lt.text(modelData.key); weight: "medium"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                }
                                MouseArea { anchors.fill: parent; onClicked: Router.push(modelData.route) }
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "ravuLandingPoints"
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                spacing: ScreenUtil.w(20)
                // The section's 1-unit top border.
                Rectangle {
                    objectName: "ravuLandingPointsBorder"
                    width: parent.width
                    height: 1
                    color: AppTheme.isDarkMode ? "#28282A" : "#E9F6F2"
                }
                Repeater {
                    model: [
                        { "icon": "ic_bank_card_line.svg", "label": "ravu_card_description_consumption_limit_label", "text": "ravu_card_description_consumption_limit_description", "fee": true },
                        { "icon": "ic_back_card_withdraw.svg", "label": "ravu_card_description_withdraw_label", "text": "ravu_card_description_withdraw_description", "atm": true },
                        { "icon": "ic_wallet_get_card.svg", "label": "ravu_card_description_open_card_label", "text": "ravu_card_description_open_card_description" },
                        { "icon": "ic_usage_scenario.svg", "label": "ravu_card_description_usage_scenario_label", "text": "ravu_card_description_usage_scenario_description" }
                    ]
                    delegate: Row {
                        required property var modelData
                        required property int index
                        // " Visa ATM " with unbreakable blanks: rich text would fold them into the template's.
                        readonly property string fill: modelData.fee ? (page.ctl ? page.ctl.feeText : "-") : (modelData.atm ? "\u00a0Visa ATM\u00a0" : "")
                        width: parent.width
                        spacing: ScreenUtil.w(12)
                        ThemedImage { width: ScreenUtil.w(36); height: ScreenUtil.w(36); source: AppThemeData.asset("assets/images/ravu_card/" + modelData.icon) }
                        Column {
                            width: parent.width - ScreenUtil.w(48)
                            spacing: ScreenUtil.w(4)
                            StyledText { text: Lt.text(modelData.label); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                            Highlighted {
                                objectName: "ravuLandingPoint" + index
                                width: parent.width
                                full: Lt.format(modelData.text, [parent.parent.fill])
                                highlight: parent.parent.fill
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "ravuLandingUsage"
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                height: usage.height
                radius: ScreenUtil.r(8)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.inputBg
                Column {
                    id: usage
                    width: parent.width
                    Rectangle {
                        width: parent.width
                        height: ScreenUtil.w(48)
                        radius: ScreenUtil.r(8)
                        color: AppTheme.isDarkMode ? "#222423" : "#F7F9F8"
                        // Only the top corners are round.
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: ScreenUtil.w(8); color: parent.color }
                        StyledText { x: ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ravu_card_detail_usage"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                    }
                    Repeater {
                        model: [
                            { "title": "ravu_card_crypto_currency_bill_type_open_card", "steps": [["ravu_card_usage_open_card_step_1", true], ["ravu_card_usage_open_card_step_2", false]] },
                            { "title": "ravu_card_fiat_currency_bill_type_deposit", "steps": [["ravu_card_usage_recharge_step_1", false]] },
                            { "title": "ravu_card_usage", "steps": [["ravu_card_usage_usage_step_1", false]] },
                            { "title": "ravu_card_usage_manage", "steps": [["ravu_card_usage_manage_step_1", false]] }
                        ]
                        delegate: Column {
                            required property var modelData
                            required property int index
                            readonly property var block: modelData
                            x: ScreenUtil.w(16)
                            width: parent.width - ScreenUtil.w(32)
                            topPadding: ScreenUtil.w(16)
                            bottomPadding: index === 3 ? 16 : 0
                            spacing: ScreenUtil.w(8)
                            Row {
                                spacing: ScreenUtil.w(8)
                                Rectangle {
                                    width: ScreenUtil.w(16); height: ScreenUtil.w(16); radius: ScreenUtil.r(3); color: page.brand
                                    StyledText { anchors.centerIn: parent; text: String(index + 1); weight: "medium"; pixelSize: ScreenUtil.sp(11); color: AppTheme.isDarkMode ? "black" : "white" }
                                }
                                StyledText { text: Lt.text(block.title); weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                            }
                            Repeater {
                                model: block.steps
                                delegate: Row {
                                    required property var modelData
                                    width: parent.width
                                    spacing: ScreenUtil.w(8)
                                    Rectangle {
                                        y: ScreenUtil.w(6)
                                        width: ScreenUtil.w(8); height: ScreenUtil.w(8); radius: ScreenUtil.r(4)
                                        objectName: "ravuLandingBullet"
                                        color: block.steps.length >= 2 ? AppTheme.colors.progressGrey : "transparent"
                                    }
                                    Highlighted {
                                        objectName: modelData[1] ? "ravuLandingApply" : ""
                                        width: parent.width - ScreenUtil.w(16)
                                        full: modelData[1] ? Lt.format(modelData[0], [Lt.text("ravu_card_request_open_card")]) : Lt.text(modelData[0])
                                        highlight: modelData[1] ? Lt.text("ravu_card_request_open_card") : ""
                                        tappable: true
                                        onLinkTapped: Router.push("/ravuCard/center")
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
