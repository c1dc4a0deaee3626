import QtQuick
import App
import App.features.ai
import App.features.trade

// One AI product of the market page's VeVoz tab: name, description and "Deposit", the three chips,
// then the return figure beside the 30D ROI chart and the order, win-rate and strategy figures.
// Every figure comes computed in `card`.
Rectangle {
    id: root

    property var card: ({})
    signal tapped()
    signal depositTapped()

    readonly property real side: ScreenUtil.w(12)

    objectName: "marketVevozCard_" + (card.id || "")
    implicitWidth: parent ? parent.width : ScreenUtil.w(343)
    implicitHeight: top.height + 0.5 + bottom.height
    radius: ScreenUtil.r(6)
    color: AppTheme.colors.whiteBlack
    border.width: 0.5
    border.color: AppTheme.colors.borderDefault

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped()
    }

    component Label: Text {
        textFormat: Text.PlainText
        font.family: AppTheme.fontFamily
        color: AppTheme.colors.textPrimary
    }

    Item {
        id: top
        width: parent.width
        height: ScreenUtil.h(16) + titleRow.height + ScreenUtil.h(10) + chips.height + ScreenUtil.h(16)
        Item {
            id: titleRow
            x: root.side
            y: ScreenUtil.h(16)
            width: parent.width - 2 * root.side
            height: Math.max(titles.implicitHeight, deposit.height)
            Column {
                id: titles
                width: parent.width - deposit.width - ScreenUtil.w(12)
                spacing: ScreenUtil.h(4)
                Label {
                    textFormat: Text.PlainText
                    objectName: "marketVevozName"
                    width: parent.width
                    text: root.card.name || "--"
                    font.weight: Font.DemiBold
                    font.pointSize: ScreenUtil.spFont(18)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "marketVevozLine"
                    width: parent.width
                    text: root.card.line || ""
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(10)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Rectangle {
                id: deposit
                objectName: "marketVevozDeposit_" + (root.card.id || "")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: depositText.implicitWidth + ScreenUtil.w(28)
                height: depositText.implicitHeight + ScreenUtil.h(14)
                radius: ScreenUtil.r(18)
                color: AppTheme.colors.textPrimary
                Label {
                    textFormat: Text.PlainText
                    id: depositText
                    anchors.centerIn: parent
                    text: Lt.text("ai_text_text_6b0531")
                    color: AppTheme.colors.textOnBtn
                    font.weight: Font.Medium
                    font.pointSize: ScreenUtil.spFont(12)
                }
                CustomInkWell {
                    anchors.fill: parent
                    onTap: root.depositTapped()
                }
            }
        }
        Flickable {
            id: chips
            x: root.side
            anchors.top: titleRow.bottom
            anchors.topMargin: ScreenUtil.h(10)
            width: parent.width - 2 * root.side
            height: chipRow.height
            contentWidth: chipRow.width
            clip: true
            interactive: contentWidth > width
            flickableDirection: Flickable.HorizontalFlick
            Row {
                id: chipRow
                Repeater {
                    model: root.card.tags || []
                    Row {
                        id: chip
                        required property var modelData
                        required property int index
                        objectName: "marketVevozChip" + index
                        rightPadding: ScreenUtil.w(10)
                        spacing: ScreenUtil.w(4)
                        ThemedImage {
                            objectName: "marketVevozChipIcon" + chip.index
                            anchors.verticalCenter: parent.verticalCenter
                            height: ScreenUtil.h(12)
                            width: height
                            source: "assets/image/svg/" + chip.modelData.icon + ".svg"
                            tint: AppTheme.colors.textPrimary
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            // The first two chips take at most a quarter of the screen and wrap.
                            width: chip.index < 2 ? Math.min(implicitWidth, ScreenUtil.screenWidth / 4) : implicitWidth
                            wrapMode: chip.index < 2 ? Text.Wrap : Text.NoWrap
                            text: chip.modelData.text || ""
                            font.weight: Font.Medium
                            font.pointSize: ScreenUtil.spFont(10)
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 1.0 * ScreenUtil.fontPixels(font)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: divider
        anchors.top: top.bottom
        x: root.side
        width: parent.width - 2 * root.side
        height: 0.5
        color: AppTheme.colors.dividerColor
    }

    Item {
        id: bottom
        anchors.top: divider.bottom
        width: parent.width
        height: ScreenUtil.h(16) + figures.height + ScreenUtil.h(12) + stats.height + ScreenUtil.h(16)
        Item {
            id: figures
            x: root.side
            y: ScreenUtil.h(16)
            width: parent.width - 2 * root.side
            height: Math.max(returnColumn.implicitHeight, chartColumn.implicitHeight)
            Column {
                id: returnColumn
                width: (parent.width - ScreenUtil.w(10)) / 2
                spacing: ScreenUtil.h(4)
                DashedUnderlineText {
                    text: root.card.returnLabel || ""
                    title: root.card.returnLabel || ""
                    content: root.card.returnHelp || ""
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "marketVevozReturn"
                    text: root.card.returnFigure || "--"
                    color: "#FF00ADCB"
                    font.weight: Font.DemiBold
                    font.pointSize: ScreenUtil.spFont(28)
                }
            }
            Column {
                id: chartColumn
                anchors.right: parent.right
                width: (parent.width - ScreenUtil.w(10)) / 2
                spacing: ScreenUtil.h(8)
                Label {
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    text: "30D ROI"
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                SpotGridTradeListItemKline {
                    objectName: "marketVevozChart"
                    anchors.right: parent.right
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
            id: stats
            x: root.side
            anchors.top: figures.bottom
            anchors.topMargin: ScreenUtil.h(12)
            width: parent.width - 2 * root.side
            spacing: ScreenUtil.w(6)
            Repeater {
                model: [
                    { "label": Lt.text("ai_p2_text8"), "value": root.card.orders || "0", "align": Text.AlignLeft },
                    { "label": Lt.text("ai_win_rate_30d"), "value": root.card.winRate || "--", "align": Text.AlignHCenter },
                    { "label": Lt.text("ai_strategy_yield_30d"), "value": root.card.strategyApy || "--", "align": Text.AlignRight }
                ]
                Column {
                    required property var modelData
                    required property int index
                    objectName: "marketVevozStat" + index
                    width: (stats.width - 2 * stats.spacing) / 3
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: modelData.align
                        text: modelData.label
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: modelData.align
                        text: modelData.value
                        font.weight: Font.DemiBold
                        font.pointSize: ScreenUtil.spFont(16)
                    }
                }
            }
        }
    }
}
