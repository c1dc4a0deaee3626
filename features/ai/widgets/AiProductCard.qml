import QtQuick
import App
import App.features.ai

// One AI product card of the home page: name and "Deposit", the tags, the return figure beside the
// 30D ROI sparkline, and the order, win-rate and strategy figures. Every text comes computed.
Rectangle {
    id: root

    property var card: ({})
    property bool recommended: false
    property bool showTip: false
    signal open()

    objectName: "aiProductCard_" + (card.id || "")
    implicitHeight: column.implicitHeight + ScreenUtil.w(28)
    radius: ScreenUtil.w(12)
    color: root.recommended ? AppTheme.colors.pageSecondary : "transparent"
    border.width: root.recommended ? 0 : 1
    border.color: AppTheme.colors.borderDefault

    TapHandler { onTapped: root.open() }

    Column {
        id: column
        x: ScreenUtil.w(14)
        y: ScreenUtil.w(14)
        width: parent.width - ScreenUtil.w(28)
        spacing: ScreenUtil.w(10)

        Item {
            width: parent.width
            height: Math.max(titles.implicitHeight, deposit.height)
            Column {
                id: titles
                width: parent.width - deposit.width - ScreenUtil.w(8)
                spacing: ScreenUtil.w(4)
                AiLabelText {
                    objectName: "aiCardName"
                    width: parent.width
                    text: root.card.name || "--"
                    bold: true
                    size: 16
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                AiLabelText { width: parent.width; text: root.card.line || ""; look: "secondary"; size: 12 }
            }
            Rectangle {
                id: deposit
                objectName: "aiCardDeposit"
                anchors.right: parent.right
                width: depositText.implicitWidth + ScreenUtil.w(24)
                height: ScreenUtil.w(28)
                radius: height / 2
                color: AppTheme.colors.paletteTeal
                Text {
                    id: depositText
                    anchors.centerIn: parent
                    text: Lt.text("ai_text_text_6b0531")
                    color: AppTheme.colors.textOnBtn
                    font.family: AppTheme.fontFamily
                    font.weight: Font.Medium
                    font.pointSize: ScreenUtil.spFont(12)
                }
                TapHandler { onTapped: root.open() }
            }
        }

        Flickable {
            width: parent.width
            height: tags.height
            contentWidth: tags.width
            clip: true
            interactive: contentWidth > width
            Row {
                id: tags
                spacing: ScreenUtil.w(6)
                Repeater {
                    model: root.card.tags || []
                    AiChip {
                        required property var modelData
                        required property int index
                        objectName: "aiCardTag" + index
                        text: modelData.text
                        // The first two tags keep to a quarter of the screen and wrap; the count runs free.
                        maxTextWidth: index < 2 ? ScreenUtil.screenWidth / 4 : 0
                        filled: true
                        iconSize: ScreenUtil.h(12)
                        icon: modelData.icon ? "assets/image/svg/" + modelData.icon + ".svg" : ""
                    }
                }
            }
        }

        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }

        Item {
            width: parent.width
            height: Math.max(figure.implicitHeight, chartColumn.implicitHeight)
            Column {
                id: figure
                spacing: ScreenUtil.w(4)
                DashedUnderlineText {
                    text: root.card.returnLabel || ""
                    title: root.card.returnLabel || ""
                    content: root.card.returnHelp || ""
                    dash: 3
                    gap: 2
                }
                AiLabelText {
                    objectName: "aiCardReturn"
                    text: root.card.returnFigure || "--"
                    look: "accent"
                    bold: true
                    size: 24
                }
            }
            Column {
                id: chartColumn
                anchors.right: parent.right
                spacing: ScreenUtil.w(2)
                AiLabelText { text: "30D ROI"; look: "secondary"; size: 10; anchors.right: parent.right }
                SpotGridTradeListItemKline {
                    objectName: "aiCardSparkline"
                    width: ScreenUtil.w(80)
                    height: ScreenUtil.h(32)
                    points: root.card.points || []
                    positiveColor: AppTheme.colors.positive
                    negativeColor: AppTheme.colors.negative
                    dividerColor: AppTheme.colors.dividerColor
                }
            }
        }

        Row {
            width: parent.width
            Repeater {
                model: [
                    { "label": Lt.text("ai_p2_text8"), "value": root.card.orders || "0", "align": Text.AlignLeft },
                    { "label": Lt.text("ai_win_rate_30d"), "value": root.card.winRate || "--", "align": Text.AlignHCenter },
                    { "label": Lt.text("ai_strategy_yield_30d"), "value": root.card.strategyApy || "--", "align": Text.AlignRight }
                ]
                Column {
                    required property var modelData
                    width: parent.width / 3
                    spacing: ScreenUtil.w(2)
                    AiLabelText { width: parent.width; horizontalAlignment: modelData.align; text: modelData.label; look: "secondary"; size: 11 }
                    AiLabelText { width: parent.width; horizontalAlignment: modelData.align; text: modelData.value; bold: true; size: 13 }
                }
            }
        }

        Row {
            visible: root.showTip
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenUtil.w(6)
            Rectangle { width: ScreenUtil.w(16); height: 1; color: AppTheme.colors.dividerColor; anchors.verticalCenter: parent.verticalCenter }
            ThemedImage { objectName: "aiCardTipIcon"; source: "assets/image/svg/ai_home_great.svg"; width: ScreenUtil.w(12); height: ScreenUtil.h(12); anchors.verticalCenter: parent.verticalCenter }
            AiLabelText {
                objectName: "aiCardTip"
                text: Lt.text("ai_new_user_choice_90")
                look: "secondary"
                size: 10
                width: Math.min(implicitWidth, column.width - ScreenUtil.w(60))
            }
            Rectangle { width: ScreenUtil.w(16); height: 1; color: AppTheme.colors.dividerColor; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
