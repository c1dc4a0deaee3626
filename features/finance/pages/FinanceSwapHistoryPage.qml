import QtQuick
import App

// "/finance/swapHistory": the earn account's conversions by pair and dates.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeSwapHistoryPage"
    controllerType: "FinanceSwapHistoryController"
    appBar: Component { CommonAppBar { title: Lt.text("finance_swap_history") } }

    Item {
        id: bar
        x: 16
        width: parent.width - 32
        height: 44
        Rectangle {
            objectName: "financeSwapPair"
            anchors.verticalCenter: parent.verticalCenter
            width: pairRow.implicitWidth + 16
            height: 24
            radius: 4
            color: AppTheme.colors.bgCommonSecondary
            Row {
                id: pairRow
                anchors.centerIn: parent
                spacing: 4
                Text { textFormat: Text.PlainText; text: root.ctrl ? root.ctrl.symbolTitle : ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; source: "assets/images/icon_arrow_down.svg"; tint: AppTheme.colors.textSecondary }
            }
            TapHandler { onTapped: root.ctrl.openPairSheet() }
        }
        ThemedImage {
            objectName: "financeSwapFilter"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "assets/images/finance/ic_finance_order_filter.svg"
            tint: AppTheme.colors.textPrimary
            TapHandler { onTapped: root.ctrl.onFilterClick() }
        }
    }

    Loader {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: root.ctrl !== null
        sourceComponent: PullToRefresh {
            controller: root.ctrl.refreshController
            enablePullUp: true
            ListView {
                id: list
                objectName: "financeSwapList"
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                model: root.ctrl.records
                delegate: Column {
                    id: block
                    required property var modelData
                    required property int index
                    x: 16
                    width: list.width - 32
                    // Blocks are separated by a thin line with 16 on each side.
                    Item { width: 1; height: 16 }
                    Column {
                        width: parent.width
                        spacing: 8
                        Item {
                            width: parent.width
                            height: 20
                            Text { textFormat: Text.PlainText; text: block.modelData.pair; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                            Text { anchors.right: parent.right; textFormat: Text.PlainText; text: block.modelData.time; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        }
                        Repeater {
                            model: [[Lt.text("finance_swap_expend"), block.modelData.expend], [Lt.text("finance_swap_income"), block.modelData.income],
                                    [Lt.text("str_finance_exchange_rate"), block.modelData.rate], [Lt.text("fee"), block.modelData.fee]]
                            Item {
                                required property var modelData
                                width: parent.width
                                height: 18
                                Text { textFormat: Text.PlainText; text: parent.modelData[0]; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                                Text { anchors.right: parent.right; textFormat: Text.PlainText; text: parent.modelData[1]; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                            }
                        }
                    }
                    Item { width: 1; height: 16 }
                    Rectangle { objectName: "financeSwapDivider"; visible: block.index < list.count - 1; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
                }
            }
        }
    }
    EmptyDataWidget { anchors.centerIn: parent; visible: root.ctrl !== null && root.ctrl.records.length === 0 }
}
