import QtQuick
import App
import App.features.asset

// "/asset/vevoz/product/advantages": why pledge custody principal as futures margin. Always drawn
// in the light theme; both "Pledge Now" buttons open the pledge detail page.
BasePage {
    id: page
    objectName: "veVozProductAdvantagesPage"
    property string routeName
    backgroundColor: "transparent"

    // The badge's outline: the page's own painter. A left-to-right gradient over the whole box, the
    // rounded rectangle inset by half the stroke so the stroke stays inside; repainted only when the
    // gradient, radius or stroke changes (and on resize).
    component GradientRRectBorderPainter: Canvas {
        id: painter
        property var gradient: [[0, "#00FAFA"], [0.25, "#00D9FF"], [1, "#D0D0FF"]]
        property real radius: 48
        property real strokeWidth: 1
        onGradientChanged: requestPaint()
        onRadiusChanged: requestPaint()
        onStrokeWidthChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (width <= 0 || height <= 0)
                return
            const g = ctx.createLinearGradient(0, height / 2, width, height / 2)
            for (const stop of painter.gradient)
                g.addColorStop(stop[0], stop[1])
            const inset = strokeWidth / 2
            // A radius past half the box is scaled down to it, as a rounded rectangle's corners are.
            const r = Math.min(radius, (height - strokeWidth) / 2, (width - strokeWidth) / 2)
            ctx.strokeStyle = g
            ctx.lineWidth = strokeWidth
            ctx.beginPath()
            ctx.roundedRect(inset, inset, width - strokeWidth, height - strokeWidth, r, r)
            ctx.stroke()
        }
    }

    // The bar is drawn in the light theme as well, over the page's own background.
    appBar: Component {
        AppThemeWidget {
            dark: false
            width: parent ? parent.width : 375
            height: bar.height
            Rectangle {
                anchors.fill: parent
                color: AppTheme.colors.pagePrimary
            }
            CommonAppBar {
                id: bar
                objectName: "veVozAdvantagesAppBar"
                width: parent.width
                title: Lt.text("ai_text_product_advantage")
                backCallback: function() { Router.back() }
            }
        }
    }

    component Head: Column {
        property string titleKey
        property string subtitleKey
        width: parent ? parent.width : 375
        spacing: 6
        topPadding: 28
        bottomPadding: 12
        Text {
            width: parent.width - 32
            x: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Lt.text(parent.titleKey)
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(20)
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width - 32
            x: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Lt.text(parent.subtitleKey)
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
        }
    }

    component Card: Rectangle {
        default property alias content: inner.data
        x: 16
        width: (parent ? parent.width : 375) - 32
        height: inner.height + 32
        radius: 12
        color: AppTheme.colors.bgCommonPrimary
        border.width: 0.5
        border.color: AppTheme.colors.borderDefault
        Column {
            id: inner
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 6
        }
    }

    component PledgeButton: XTextButton {
        id: pledge
        property color labelColor: AppTheme.colors.textOnBtn
        x: 16
        width: (parent ? parent.width : 375) - 32
        height: 44
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: AssetServices.openRoute("/asset/vevoz/pledge/detail")
        Text {
            textFormat: Text.PlainText
            text: Lt.text("ai_stake_text_223")
            color: pledge.labelColor
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.DemiBold
        }
    }

    AppThemeWidget {
        anchors.fill: parent
        dark: false

        Rectangle {
            anchors.fill: parent
            color: AppTheme.colors.pagePrimary
        }

        Flickable {
            id: scroller
            objectName: "veVozAdvantagesScroll"
            anchors.fill: parent
            contentHeight: content.height
            clip: true

            Column {
                id: content
                width: scroller.width
                spacing: 12
                topPadding: 16
                bottomPadding: 24

                Rectangle {
                    objectName: "veVozBadge"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: badge.implicitWidth + 24
                    height: 26
                    radius: 13
                    color: "transparent"
                    GradientRRectBorderPainter {
                        objectName: "veVozBadgeOutline"
                        anchors.fill: parent
                        radius: ScreenUtil.w(48)
                        strokeWidth: ScreenUtil.w(1)
                    }
                    // Measures the label; the canvas over it paints the text in the outline's gradient.
                    Text {
                        textFormat: Text.PlainText
                        id: badge
                        anchors.centerIn: parent
                        opacity: 0
                        text: Lt.text("ai_stake_text_219")
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(12)
                        onTextChanged: badgeLabel.requestPaint()
                    }
                    Canvas {
                        id: badgeLabel
                        objectName: "veVozBadgeLabel"
                        readonly property var gradient: [[0, "#00FAFA"], [0.25, "#00D9FF"], [1, "#D0D0FF"]]
                        readonly property string text: badge.text
                        anchors.fill: badge
                        onWidthChanged: requestPaint()
                        onHeightChanged: requestPaint()
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            if (width <= 0 || height <= 0)
                                return
                            const g = ctx.createLinearGradient(0, height / 2, width, height / 2)
                            for (const stop of gradient)
                                g.addColorStop(stop[0], stop[1])
                            ctx.fillStyle = g
                            ctx.font = badge.fontInfo.pixelSize + "px \"" + badge.fontInfo.family + "\""
                            ctx.textAlign = "center"
                            ctx.textBaseline = "middle"
                            ctx.fillText(badge.text, width / 2, height / 2)
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    x: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Lt.text("ai_stake_text_220")
                    color: AppTheme.colors.themeNormal
                    font.pointSize: ScreenUtil.spFont(22)
                    font.weight: Font.Bold
                }
                Text {
                    textFormat: Text.PlainText
                    x: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Lt.text("ai_stake_text_221")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(18)
                    font.weight: Font.DemiBold
                }
                Text {
                    textFormat: Text.PlainText
                    x: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Lt.text("ai_stake_text_222")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(13)
                }
                PledgeButton { objectName: "veVozPledgeNowTop" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: -8
                        Repeater {
                            model: 4
                            ThemedImage {
                                required property int index
                                objectName: "veVozAvatar" + index
                                width: 24
                                height: 24
                                source: "assets/image/light/vevoz_stake_avata" + (index + 1) + ".png"
                            }
                        }
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Repeater {
                            model: 5
                            ThemedImage { width: 12; height: 12; source: "assets/image/light/ai_home_star.png" }
                        }
                    }
                }
                Text {
                    objectName: "veVozTrustCount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: Lt.message("ai_stake_text_240", [AssetServices.vevozTrustCountText()])
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }

                Card {
                    objectName: "veVozOverviewCard"
                    Item {
                        width: parent.width
                        height: 22
                        Text {
                            textFormat: Text.PlainText
                            text: Lt.text("ai_stake_text_241")
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(15)
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "veVozToday"
                            anchors.right: parent.right
                            textFormat: Text.PlainText
                            text: AssetServices.vevozTodayText()
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: [{ "key": "ai_stake_text_242", "value": "$ 100,000.00", "accent": false },
                                    { "key": "ai_stake_text_243", "value": "$ 300.00", "accent": true }]
                            Rectangle {
                                required property var modelData
                                width: (parent.width - 8) / 2
                                height: 64
                                radius: 8
                                color: AppTheme.colors.cardBg1
                                Column {
                                    x: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 20
                                    spacing: 4
                                    AutoSizeText {
                                        width: parent.width
                                        text: Lt.text(modelData.key)
                                        color: AppTheme.colors.textSecondary
                                        font.pointSize: ScreenUtil.spFont(12)
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        text: modelData.value
                                        color: modelData.accent ? AppTheme.colors.themeNormal : AppTheme.colors.textPrimary
                                        font.pointSize: ScreenUtil.spFont(16)
                                        font.weight: Font.Bold
                                    }
                                }
                            }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        topPadding: 6
                        text: Lt.text("ai_stake_text_244")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                    }
                    Row {
                        spacing: 16
                        RingChart {
                            width: 64
                            height: 64
                            values: [0.8, 0.2]
                            colors: [AppTheme.colors.themeNormal, AppTheme.colors.cardBg1]
                            holeRadius: 20
                            thickness: 10
                            gap: 0
                            startAngle: -90
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Repeater {
                                model: [{ "key": "ai_stake_text_245", "amount": "80,000", "pledged": true },
                                        { "key": "ai_stake_text_246", "amount": "20,000", "pledged": false }]
                                Row {
                                    required property var modelData
                                    spacing: 6
                                    Rectangle {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 8
                                        height: 8
                                        radius: 4
                                        color: modelData.pledged ? AppTheme.colors.themeNormal : AppTheme.colors.cardBg1
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        text: Lt.text(modelData.key) + "  " + modelData.amount
                                        color: AppTheme.colors.textPrimary
                                        font.pointSize: ScreenUtil.spFont(12)
                                    }
                                }
                            }
                        }
                    }
                }

                Head { titleKey: "ai_stake_text_224"; subtitleKey: "ai_stake_text_225" }
                Repeater {
                    model: [["ai_stake_text_185", "ai_stake_text_186"], ["ai_stake_text_187", "ai_stake_text_188"],
                            ["ai_stake_text_189", "ai_stake_text_190"], ["ai_stake_text_191", "ai_stake_text_192"],
                            ["ai_stake_text_193", "ai_stake_text_194"], ["ai_stake_text_195", "ai_stake_text_196"]]
                    Card {
                        required property var modelData
                        required property int index
                        objectName: "veVozAdvantage" + index
                        Row {
                            spacing: 8
                            ThemedImage {
                                objectName: "veVozAdvantageIcon" + index
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24
                                height: 24
                                source: "assets/image/svg/vevoz_stake_advantages" + (index + 1) + ".svg"
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: Lt.text(modelData[0])
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(15)
                                font.weight: Font.DemiBold
                            }
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: Lt.text(modelData[1])
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(13)
                        }
                    }
                }

                Head { objectName: "veVozCompareHead"; titleKey: "ai_stake_text_226"; subtitleKey: "ai_stake_text_227" }
                // Wealth return alone against wealth return with contract earnings on top, on a 158-unit scale.
                Card {
                    id: compareChart
                    objectName: "veVozCompareChart"
                    readonly property color wealthColor: AppTheme.colors.themeNormal
                    readonly property color contractColor: AppTheme.colors.paletteOrange
                    // The column labels' laid-out heights, so large text never clips under the bars.
                    readonly property real labelRoom: Math.max(measureTraditional.implicitHeight, measureVeVoz.implicitHeight)
                    Text { id: measureTraditional; visible: false; width: 120; wrapMode: Text.WordWrap; textFormat: Text.PlainText; text: Lt.text("ai_stake_text_247"); font.pointSize: ScreenUtil.spFont(12) }
                    Text { id: measureVeVoz; visible: false; width: 120; wrapMode: Text.WordWrap; textFormat: Text.PlainText; text: Lt.text("ai_stake_text_248"); font.pointSize: ScreenUtil.spFont(12) }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16
                        Repeater {
                            model: [["ai_stake_text_249", compareChart.wealthColor], ["my_team_text_66", compareChart.contractColor]]
                            Row {
                                required property var modelData
                                spacing: 6
                                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 2; color: modelData[1] }
                                Text {
                                    textFormat: Text.PlainText
                                    text: Lt.text(modelData[0])
                                    color: AppTheme.colors.textSecondary
                                    font.pointSize: ScreenUtil.spFont(12)
                                }
                            }
                        }
                    }
                    Item {
                        id: chartArea
                        width: parent.width
                        height: Math.max(158, 173, compareChart.labelRoom + 159)
                        // Guide rows every 3,500, from 14,000 at the top to the base line at 0.
                        Repeater {
                            model: ["14,000", "10,500", "7,000", "3,500", "0"]
                            Item {
                                required property var modelData
                                required property int index
                                y: index * 158 / 4
                                width: chartArea.width
                                height: 1
                                Text {
                                    id: guide
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 44
                                    textFormat: Text.PlainText
                                    text: modelData
                                    color: "#808080"
                                    font.pointSize: ScreenUtil.spFont(12)
                                }
                                DashedUnderlinePainter {
                                    x: 48
                                    count: Math.max(0, Math.floor((chartArea.width - 48) / 2))
                                    dashWidth: 1
                                    dashSpace: 1
                                    color: "#EAEBEC"
                                }
                            }
                        }
                        Repeater {
                            model: [["ai_stake_text_247", false], ["ai_stake_text_248", true]]
                            Item {
                                id: column
                                required property var modelData
                                required property int index
                                x: 48 + (chartArea.width - 48) * (index === 0 ? 0.25 : 0.75) - 60
                                width: 120
                                height: chartArea.height
                                Rectangle {
                                    objectName: "veVozCompareWealth" + column.index
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 158 - 52
                                    width: 36
                                    height: 52
                                    color: compareChart.wealthColor
                                }
                                Rectangle {
                                    objectName: "veVozCompareContract"
                                    visible: column.modelData[1]
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 158 - 52 - 80
                                    width: 36
                                    height: 80
                                    radius: 4
                                    color: compareChart.contractColor
                                }
                                Text {
                                    id: columnLabel
                                    objectName: "veVozCompareLabel" + column.index
                                    y: 158 + 1
                                    width: 120
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    textFormat: Text.PlainText
                                    text: Lt.text(column.modelData[0])
                                    color: AppTheme.colors.textSecondary
                                    font.pointSize: ScreenUtil.spFont(12)
                                }
                            }
                        }
                    }
                }
                Repeater {
                    model: [
                        { "key": "veVozCompareTraditional", "title": "ai_stake_text_228", "subtitle": "ai_stake_text_229", "tinted": false,
                          "rows": [["ai_stake_text_230", "", "100,000 USDT"], ["ai_stake_text_231", "", "+5,000 USDT"]],
                          "total": "105,000 USDT" },
                        { "key": "veVozCompareVeVoz", "title": "ai_stake_text_232", "subtitle": "ai_stake_text_233", "tinted": true,
                          "rows": [["ai_stake_text_230", "", "100,000 USDT"], ["ai_stake_text_234", "", "+5,000 USDT"], ["my_team_text_66", "(5%)", "+8,000 USDT"]],
                          "total": "113,000 USDT" }
                    ]
                    Card {
                        id: compareCard
                        required property var modelData
                        objectName: modelData.key
                        color: modelData.tinted ? Qt.rgba(AppTheme.colors.themeNormal.r, AppTheme.colors.themeNormal.g, AppTheme.colors.themeNormal.b, 0.08)
                                                : AppTheme.colors.bgCommonPrimary
                        border.color: modelData.tinted ? AppTheme.colors.themeNormal : AppTheme.colors.borderDefault
                        Text {
                            textFormat: Text.PlainText
                            text: Lt.text(compareCard.modelData.title)
                            color: compareCard.modelData.tinted ? AppTheme.colors.themeNormal : AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(15)
                            font.weight: Font.DemiBold
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: Lt.text(compareCard.modelData.subtitle)
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                        Repeater {
                            model: compareCard.modelData.rows.concat([["", "", ""], ["ai_text_total_assets", "(5%)", compareCard.modelData.total]])
                            Item {
                                id: compareRow
                                required property var modelData
                                required property int index
                                readonly property bool divider: modelData[0] === ""
                                width: parent.width
                                height: divider ? 9 : 22
                                Rectangle { visible: compareRow.divider; anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 0.5; color: AppTheme.colors.borderDefault }
                                Text {
                                    visible: !compareRow.divider
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: compareRow.divider ? "" : Lt.text(compareRow.modelData[0]) + compareRow.modelData[1]
                                    color: AppTheme.colors.textSecondary
                                    font.pointSize: ScreenUtil.spFont(13)
                                }
                                Text {
                                    objectName: compareCard.modelData.key + "Value" + compareRow.index
                                    visible: !compareRow.divider
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: compareRow.modelData[2]
                                    color: AppTheme.colors.textPrimary
                                    font.pointSize: ScreenUtil.spFont(13)
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                    }
                }

                Head { titleKey: "ai_stake_text_235"; subtitleKey: "ai_stake_text_236" }
                Repeater {
                    model: [["ai_stake_text_197", "ai_stake_text_198"], ["ai_stake_text_199", "ai_stake_text_200"],
                            ["ai_stake_text_201", "ai_stake_text_202"], ["ai_stake_text_203", "ai_stake_text_204"]]
                    Item {
                        required property var modelData
                        required property int index
                        objectName: "veVozStep" + index
                        width: content.width
                        height: step.height + 12
                        Rectangle {
                            x: 16
                            width: 24
                            height: 24
                            radius: 12
                            color: AppTheme.colors.themeNormal
                            Text {
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: index + 1
                                color: AppTheme.colors.textOnBtn
                                font.pointSize: ScreenUtil.spFont(12)
                                font.weight: Font.Bold
                            }
                        }
                        Rectangle {
                            visible: index < 3
                            x: 28
                            y: 26
                            width: 1
                            height: parent.height - 26
                            color: AppTheme.colors.borderDefault
                        }
                        Column {
                            id: step
                            x: 52
                            width: parent.width - 68
                            spacing: 4
                            Text {
                                textFormat: Text.PlainText
                                text: Lt.text(modelData[0])
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(15)
                                font.weight: Font.DemiBold
                            }
                            Text {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: Lt.text(modelData[1])
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(13)
                            }
                        }
                    }
                }

                Head { titleKey: "ai_text_faq_title"; subtitleKey: "ai_stake_text_237" }
                Repeater {
                    model: [["ai_stake_text_205", "ai_stake_text_206"], ["ai_stake_text_207", "ai_stake_text_208"],
                            ["ai_stake_text_209", "ai_stake_text_210"], ["ai_stake_text_211", "ai_stake_text_212"],
                            ["ai_stake_text_213", "ai_stake_text_214"], ["ai_stake_text_215", "ai_stake_text_216"],
                            ["ai_stake_text_217", "ai_stake_text_218"]]
                    // Fixed colours in both themes, so the card stays white under its dark text.
                    Rectangle {
                        id: faq
                        required property var modelData
                        required property int index
                        property bool expanded: false
                        objectName: "veVozFaq" + index
                        x: 16
                        width: parent.width - 32
                        height: faqBody.height + 32
                        radius: 12
                        color: "#FFFFFF"
                        border.width: 1
                        border.color: "#EAEBEC"
                        Column {
                            id: faqBody
                            x: 12
                            y: 16
                            width: parent.width - 24
                            spacing: 16
                            Row {
                                width: parent.width
                                spacing: 8
                                Text {
                                    id: question
                                    objectName: "veVozFaqQuestion" + faq.index
                                    width: parent.width - 24
                                    wrapMode: Text.WordWrap
                                    textFormat: Text.PlainText
                                    text: Lt.text(faq.modelData[0])
                                    color: "#070808"
                                    font.pointSize: ScreenUtil.spFont(14)
                                    font.weight: Font.DemiBold
                                    lineHeightMode: Text.FixedHeight
                                    lineHeight: 16 / 14 * ScreenUtil.fontPixels(font)
                                }
                                // The arrow points up while open and turns half a turn to fold.
                                ThemedImage {
                                    objectName: "veVozFaqArrow" + faq.index
                                    width: 16
                                    height: 16
                                    rotation: faq.expanded ? 0 : 180
                                    source: "assets/image/svg/icon_ai_bot_exspan.svg"
                                    tint: "#808080"
                                    Behavior on rotation { NumberAnimation { duration: 200 } }
                                }
                            }
                            Text {
                                objectName: "veVozFaqAnswer" + faq.index
                                visible: faq.expanded
                                width: parent.width
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                text: Lt.text(faq.modelData[1])
                                color: "#070808"
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                        TapHandler { onTapped: faq.expanded = !faq.expanded }
                    }
                }

                Rectangle {
                    objectName: "veVozClosingCard"
                    x: 16
                    width: parent.width - 32
                    height: closing.height + 40
                    radius: 16
                    color: AppTheme.colors.textPrimary
                    clip: true
                    ThemedImage {
                        objectName: "veVozClosingHalo"
                        width: parent.width
                        height: width * 120 / 343
                        source: "assets/image/light/card_halo_background.png"
                    }
                    Column {
                        id: closing
                        y: 20
                        width: parent.width
                        spacing: 12
                        Text {
                            textFormat: Text.PlainText
                            x: 16
                            width: parent.width - 32
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: Lt.text("ai_stake_text_238")
                            color: AppTheme.colors.bgCommonPrimary
                            font.pointSize: ScreenUtil.spFont(18)
                            font.weight: Font.Bold
                        }
                        Text {
                            textFormat: Text.PlainText
                            x: 16
                            width: parent.width - 32
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: Lt.text("ai_stake_text_239")
                            color: AppTheme.colors.bgCommonPrimary
                            font.pointSize: ScreenUtil.spFont(13)
                        }
                        // On the dark card the button is the light one.
                        PledgeButton {
                            objectName: "veVozPledgeNowBottom"
                            backgroundColor: AppTheme.colors.bgCommonPrimary
                            labelColor: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
        }
    }
}
