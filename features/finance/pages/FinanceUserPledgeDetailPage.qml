import QtQuick
import App
import App.features.finance

// "/finance/myteam/personalPledgeDetail": one member's current and cumulative staking with the orders behind each.
BasePage {
    id: root
    property var flags
    readonly property var ctrl: root.safeController
    objectName: "financeUserPledgeDetailPage"
    controllerType: "FinanceUserPledgeLogic"

    appBar: Component { CommonAppBar { title: Lt.text("finance_user_pledge_detail") } }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 24
        clip: true
        Column {
            id: column
            x: 16
            width: parent.width - 32
            spacing: 12

            // The member as passed in, not as loaded.
            FinanceMyTeamUserPledgeHeader {
                x: -column.x
                width: root.width
                user: root.ctrl ? root.ctrl.user : ({})
            }

            Repeater {
                model: 2
                Rectangle {
                    id: section
                    required property int index
                    readonly property bool expanded: root.ctrl ? (index === 0 ? root.ctrl.currentExpanded : root.ctrl.historyExpanded) : true
                    readonly property var orders: root.ctrl ? (index === 0 ? root.ctrl.currentOrders : root.ctrl.historyOrders) : []
                    objectName: "financeUserPledgeSection_" + index
                    width: column.width
                    height: inner.height + 24
                    radius: 8
                    color: "transparent"
                    border.width: 0.5
                    border.color: AppTheme.colors.dividerPrimary
                    Column {
                        id: inner
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 8
                        Text { textFormat: Text.PlainText; text: section.index === 0 ? Lt.text("finance_current_pledge_value") : Lt.text("finance_history_pledge_value"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        Row {
                            spacing: 4
                            Text { id: value; objectName: "financeUserPledgeValue_" + section.index; textFormat: Text.PlainText; text: root.ctrl ? (section.index === 0 ? root.ctrl.currentValue : root.ctrl.historyValue) : "0"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(24); font.weight: Font.Bold }
                            Text { anchors.baseline: value.baseline; text: "USDT"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                        }
                        Rectangle { width: parent.width; height: 0.5; color: "#14000000" }
                        Column {
                            id: list
                            objectName: "financeUserPledgeOrders_" + section.index
                            width: parent.width
                            visible: section.expanded
                            opacity: visible ? 1 : 0
                            Behavior on opacity { enabled: section.expanded; NumberAnimation { duration: 800 } }
                            EmptyDataWidget { visible: section.orders.length === 0; anchors.horizontalCenter: parent.horizontalCenter }
                            Repeater {
                                model: section.orders
                                Item {
                                    required property var modelData
                                    required property int index
                                    objectName: "financeUserPledgeOrder_" + section.index + "_" + index
                                    width: list.width
                                    height: 52
                                    Row {
                                        y: 8
                                        spacing: 6
                                        Text { textFormat: Text.PlainText; text: parent.parent.modelData.coin; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                                        FinanceOrderStateView { status: parent.parent.modelData.chip }
                                    }
                                    Text { y: 30; text: Lt.text("finance_settlement_time"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
                                    Column {
                                        anchors.right: arrow.left
                                        y: 8
                                        width: parent.width / 2
                                        Text { anchors.right: parent.right; width: parent.width; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight; textFormat: Text.PlainText; text: parent.parent.modelData.value; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                                        Text { anchors.right: parent.right; textFormat: Text.PlainText; text: parent.parent.modelData.settleTime; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
                                    }
                                    ThemedImage { id: arrow; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/images/icon_arrow_right.svg"; tint: AppTheme.colors.textSecondary }
                                    TapHandler { onTapped: root.ctrl.openOrder(section.index, parent.index) }
                                }
                            }
                        }
                    }
                    ThemedImage {
                        objectName: "financeUserPledgeToggle_" + section.index
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 12
                        width: 16
                        height: 16
                        source: "assets/images/icon_arrow_down.svg"
                        tint: AppTheme.colors.textSecondary
                        TapHandler {
                            margin: 10
                            onTapped: if (section.index === 0) root.ctrl.currentExpanded = !root.ctrl.currentExpanded; else root.ctrl.historyExpanded = !root.ctrl.historyExpanded
                        }
                    }
                }
            }
        }
    }
}
