import QtQuick
import App
import App.features.ai

// One day of an order's trading contracts (a row of AiContractDayListModel): the heading on the
// first day, the day's amounts on the others, its contracts when expanded, and the "Load More"
// footer in the last row.
Item {
    id: root

    required property int index
    required property bool isFooter
    required property bool isFirst
    required property bool expanded
    required property string dateText
    required property string investText
    required property string profitText
    required property string poolLabel
    required property string poolText
    required property var contracts
    property var controller: null

    objectName: root.isFooter ? "aiContractFooter" : "aiContractDay_" + root.index
    implicitHeight: root.isFooter ? footer.height : column.implicitHeight + ScreenUtil.w(8)
    height: implicitHeight

    Item {
        id: footer
        visible: root.isFooter
        width: parent.width
        height: root.isFooter && root.controller && root.controller.hasMoreContracts ? ScreenUtil.w(56) : 0
        XTextButton {
            objectName: "aiLoadMore"
            visible: parent.height > 0
            anchors.centerIn: parent
            width: parent.width
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: root.controller.loadMoreContracts()
            Text {
                text: Lt.text("my_team_text_27")
                color: AppTheme.colors.textOnBtn
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
            }
        }
    }

    Column {
        id: column
        visible: !root.isFooter
        width: parent.width
        spacing: ScreenUtil.w(8)

        Column {
            width: parent.width
            spacing: ScreenUtil.w(6)
            TapHandler { onTapped: root.controller.toggleDay(root.index) }

            Item {
                visible: root.isFirst
                width: parent.width
                height: visible ? ScreenUtil.w(28) : 0
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(6)
                    AiLabelText { text: Lt.text("ai_text_text_0e6477"); bold: true; size: 15 }
                    AiLabelText {
                        objectName: "aiContractCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.message("ai_text_text_100316", [root.controller ? root.controller.contractOrderCount : 0])
                        look: "secondary"
                        size: 12
                    }
                }
                ThemedImage {
                    objectName: "aiContractCalendar"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: "assets/image/svg/ai_order_calendar.svg"
                    tint: AppTheme.colors.textPrimary
                    // Exclusive: opening the date sheet does not fold the first day.
                    TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.controller.openDateSheet() }
                }
            }
            Item {
                width: parent.width
                height: dayLeft.implicitHeight
                Column {
                    id: dayLeft
                    spacing: ScreenUtil.w(4)
                    AiLabelText { objectName: "aiDayDate"; text: root.dateText; bold: true; size: 13 }
                    AiLabelText { visible: !root.isFirst; text: Lt.text("ai_text_invest_ai_contract"); look: "secondary"; size: 11 }
                    AiLabelText { visible: !root.isFirst; text: root.investText; size: 12 }
                }
                Column {
                    anchors.right: parent.right
                    spacing: ScreenUtil.w(4)
                    AiLabelText {
                        visible: root.isFirst
                        anchors.right: parent.right
                        text: Lt.text("ai_text_days_1_2")
                        look: "secondary"
                        size: 11
                    }
                    Row {
                        visible: !root.isFirst
                        anchors.right: parent.right
                        spacing: ScreenUtil.w(4)
                        AiLabelText { objectName: "aiDayProfit"; text: root.profitText; look: "rise"; bold: true; size: 13 }
                        ExImage {
                            name: "icon_down_arrow"
                            rotation: root.expanded ? 180 : 0
                            Behavior on rotation { NumberAnimation { duration: 200 } }
                        }
                    }
                    AiLabelText { visible: !root.isFirst; anchors.right: parent.right; text: root.poolLabel; look: "secondary"; size: 11 }
                    AiLabelText { objectName: "aiDayPool"; visible: !root.isFirst; anchors.right: parent.right; text: root.poolText; size: 12 }
                }
            }
            // The timeline's head: the bot with the accent line running on to the day's contracts.
            Item {
                visible: root.isFirst && root.expanded
                width: parent.width
                height: visible ? Math.max(firstBot.height, calculating.implicitHeight) + ScreenUtil.w(6) : 0
                ExImage { id: firstBot; name: "icon_ai_list_bot" }
                Rectangle {
                    objectName: "aiFirstDayLine"
                    anchors.horizontalCenter: firstBot.horizontalCenter
                    anchors.top: firstBot.bottom
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: -ScreenUtil.w(8)
                    width: 1
                    color: AppTheme.colors.paletteTeal
                }
                AiLabelText {
                    id: calculating
                    anchors.left: firstBot.right
                    anchors.leftMargin: ScreenUtil.w(8)
                    anchors.right: parent.right
                    anchors.verticalCenter: firstBot.verticalCenter
                    text: Lt.text("ai_calculating_investment")
                    look: "accent"
                    size: 12
                }
            }
            Rectangle { visible: !(root.isFirst && root.expanded); width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
        }

        Repeater {
            model: root.expanded ? root.contracts : []
            delegate: Item {
                id: contract
                required property var modelData
                required property int index
                objectName: "aiContract_" + root.index + "_" + index
                width: column.width
                height: card.height + ScreenUtil.w(8)
                TapHandler { onTapped: root.controller.openContract(root.index, contract.index) }

                ExImage { id: bot; name: "icon_ai_list_bot" }
                Rectangle {
                    anchors.horizontalCenter: bot.horizontalCenter
                    anchors.top: bot.bottom
                    anchors.bottom: parent.bottom
                    width: 1
                    color: contract.modelData.last ? "transparent" : AppTheme.colors.paletteTeal
                }
                Rectangle {
                    id: card
                    anchors.left: bot.right
                    anchors.leftMargin: ScreenUtil.w(8)
                    anchors.right: parent.right
                    height: cardColumn.implicitHeight + ScreenUtil.w(20)
                    radius: ScreenUtil.w(8)
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.borderDefault
                    Column {
                        id: cardColumn
                        x: ScreenUtil.w(10)
                        y: ScreenUtil.w(10)
                        width: parent.width - ScreenUtil.w(20)
                        spacing: ScreenUtil.w(8)
                        Item {
                            width: parent.width
                            height: Math.max(titleCol.implicitHeight, statusCol.implicitHeight)
                            Column {
                                id: titleCol
                                spacing: ScreenUtil.w(4)
                                AiLabelText { text: contract.modelData.title; bold: true; size: 13 }
                                Flow {
                                    width: cardColumn.width * 0.6
                                    spacing: ScreenUtil.w(4)
                                    // The tags' fixed colours, the same as on the contract's own details page.
                                    AiTag { objectName: "aiTagFill"; text: contract.modelData.fillType; tint: "#05C28C" }
                                    AiTag { objectName: "aiTagSide"; text: contract.modelData.closeDirection; tint: "#00D9FF" }
                                    AiTag { objectName: "aiTagMargin"; text: contract.modelData.margin; tint: "#FECA39" }
                                }
                            }
                            Column {
                                id: statusCol
                                anchors.right: parent.right
                                spacing: ScreenUtil.w(4)
                                Row {
                                    anchors.right: parent.right
                                    AiLabelText { text: Lt.text("spot_full_trade"); size: 12 }
                                    ExImage { name: "icon_ai_right_arrow"; args: ({ "xWidth": 14, "xHeight": 14 }) }
                                }
                                AiLabelText { anchors.right: parent.right; text: contract.modelData.closeTime; look: "secondary"; size: 11 }
                            }
                        }
                        AiPairRow {
                            leftLabel: contract.modelData.pnlLabel
                            leftValue: contract.modelData.profit
                            leftLook: contract.modelData.profitFalls ? "fall" : "rise"
                            rightLabel: Lt.text("close_profit_rate")
                            rightValue: contract.modelData.roi
                            rightLook: contract.modelData.roiFalls ? "fall" : "rise"
                        }
                        AiPairRow {
                            leftLabel: Lt.text("options_opening_price"); leftValue: contract.modelData.entryPrice
                            rightLabel: Lt.text("options_closing_price"); rightValue: contract.modelData.closePrice
                        }
                        AiPairRow {
                            leftLabel: Lt.text("copytrade_position_volume"); leftValue: contract.modelData.volume
                            rightLabel: Lt.text("ai_closed_volume"); rightValue: contract.modelData.volume
                        }
                        AiPairRow {
                            leftLabel: contract.modelData.hasOpenDate ? Lt.text("futures_opening_time") : ""
                            leftValue: contract.modelData.openDate
                            rightLabel: Lt.text("futures_closeout_time"); rightValue: contract.modelData.closeDate
                        }
                    }
                }
            }
        }
    }
}
